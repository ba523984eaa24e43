#pragma once

#include <QThread>

#include <memory>

// The first captions would look up, on the main thread, what Qt keeps for every thread: its font
// database (every installed font's families and styles, some 7.5 million instructions) and the
// fonts the program's family falls back to for Latin and for Cyrillic text (four fontconfig
// sorts, 10 million). Made once the QApplication and the font substitutes are, this looks them up
// on a thread of its own while the windows are built, and checks there that some font has the
// Russian letters (a warning on stderr if none has). The font engines and glyphs a thread draws
// with stay that thread's own: the captions still load theirs. wait() (or the end of the object)
// before the event loop. A Qt thread, not a bare one: on a bare thread the Windows program fell
// over in Qt's font look-up.
class FontLookUp
{
public:
    FontLookUp();
    ~FontLookUp() { wait(); }
    FontLookUp(const FontLookUp &) = delete;
    FontLookUp &operator=(const FontLookUp &) = delete;

    void wait();

private:
    std::unique_ptr<QThread> m_thread;
};
