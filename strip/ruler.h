#pragma once

namespace forms {
class Surface;
}

// The main window's white wavelength ruler: a baseline at y = 5, a tick every 2 nm from 380 to
// 770, longer and wider ones every 10 and 50 nm, and the wavelength under each 50-nm tick. The
// dot before each number takes the colour found at (i, 150), so a line or probe mark passing there
// shows through. Draws over what is there; pen width 1 afterwards. Its places and widths are
// those of geometry.h, with which the strip's description reads the picture back.
void Шкала(forms::Surface &strip);
