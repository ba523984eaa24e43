#pragma once

// A start that cannot succeed ends with a message that says why, in Russian and in English, and
// with status 1, never with an abort and a core file: no display to open the window on, a Qt
// platform that cannot be loaded, a thread Qt needs that cannot be started. A start without a font
// that has Russian letters goes on, and says so once. Every other message, the program's own fatal
// faults among them, goes on to Qt's handler as before.
namespace startchecks {

// Before the QApplication is made (and before anything else of the program sets QT_QPA_PLATFORM):
// takes over Qt's messages and notes how the platform was chosen, -platform or QT_QPA_PLATFORM.
void watchPlatformStart(int argc, char *argv[]);

// Once the QApplication exists: the platform started; Qt's messages about it that were held back
// are let through.
void platformStarted();

// After the font substitutes are installed: if no font has the Russian letters, says so once on
// stderr; the start goes on.
void warnWithoutCyrillicFont();

} // namespace startchecks
