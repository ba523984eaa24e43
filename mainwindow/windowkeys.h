#pragma once

namespace forms {
class Form;
}
class WindowPictures;
class WindowView;

// The keys that act on a whole window of the program, wherever the focus is in it, one table for
// both windows (windowkeys.cpp), and Ctrl with the mouse wheel over the window:
//
//   Ctrl+Plus, Ctrl+=          zoom in, one step
//   Ctrl+Minus                 zoom out, one step
//   Ctrl+0                     the normal zoom (100 %, or as large as fits)
//   Ctrl+wheel                 in or out, a step a notch
//   F11                        full screen, and back
//   Ctrl+C                     copy what the strip shows: its picture and its description
//   Ctrl+S                     save what the strip shows, as a PNG file
//   Ctrl+Shift+S               save the whole window, as a PNG file
//
// They are the window's shortcuts, so a focused control never takes them for itself. A new
// window-wide key goes into the table.
void installWindowKeys(forms::Form &window, WindowView &view, WindowPictures &pictures);
