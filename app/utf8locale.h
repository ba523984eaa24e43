#pragma once

// Qt writes the program's texts out as UTF-8, and Xlib, through which Qt sets a window's old-style
// title (WM_NAME), reads them in the C library's character type: under a C, POSIX or missing locale
// that is ASCII, and the title "Спектры" would read "Ð¡Ð¿ÐµÐºÑ..." (its UTF-8 bytes as Latin-1).
// Where the environment gives no UTF-8 character type, this makes it name one (the same language's
// UTF-8 locale if it exists, else C.UTF-8), so that Qt and Xlib start with it. Nothing the program
// shows depends on the locale otherwise: numbers are written by the program's own rule. Call it
// first in main().
void runWithUtf8CharacterType();
