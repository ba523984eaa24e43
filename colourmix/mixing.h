#pragma once

#include "forms/colour.h"

#include <QPointF>
#include <QString>

struct ColourMix;
namespace forms {
class Surface;
}

// The colour-mixing window's handlers. Each takes the window's record.

// Load, once, before the window is first shown: the strip's frame (380, 0)-(760, 2100), the
// keyboard cursor's heights in it, the pick cycle's start, and the ruler, which the strip keeps
// and so shows from the first opening.
void Form12_Load(ColourMix &mix);

// "Очистка": both colours white, the three labels empty on white, a white swatch, and the next
// left press on the strip makes the second pick. The strip and the text colours stay.
void Command1_Click(ColourMix &mix);

// A press on the strip, with any button, advances the pick cycle (1, 2, then 1 of a new pair);
// a right press erases the ruler, a left one draws it and picks the colour under the pointer for
// Label1 or Label2, and shows the mixture's number in Label3 and its colour in the swatch.
void Picture1_MouseDown(ColourMix &mix, int button, int shift, float x, float y);

// What the keyboard cursor says at each move: the wavelength and the colour that a pick there
// would read ("570 нм, зелёный").
QString cursorReading(const ColourMix &mix, QPointF at);

namespace colourmix {

// This window's ruler: white, a baseline at y = 1525 with ticks hanging down every 2 nm from 380
// to 760, longer every 10 and 50 nm, and the wavelength under each 50-nm tick. One pixel wide.
void Шкала(forms::Surface &strip);

// A pick label's text colour on its background, the colour read at the press: white where X lies
// in the white-text ranges (378 < X < 450 or 660 < X < 772), black elsewhere, unless that colour
// would all but vanish on the background (a contrast ratio under 2:1): then the other one.
forms::Colour pickTextColour(float x, forms::Colour background);

} // namespace colourmix
