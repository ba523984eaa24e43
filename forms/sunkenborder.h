#pragma once

class QMargins;
class QPainter;
class QRect;

namespace forms {

// The 3-D border of a picture box: two pixels on each side, grey and black above and to the
// left, light grey and white below and to the right, so the inside looks pressed in.
constexpr int SunkenBorderWidth = 2;

// Along the inside of `outer`, whose right() and bottom() are its last column and row.
void drawSunkenBorder(QPainter &painter, const QRect &outer);
// The same with each side as wide as `widths` says, in the painter's pixels: its outer `outerRing`
// pixels in the outer colours, the rest in the inner ones.
void drawSunkenBorder(QPainter &painter, const QRect &outer, const QMargins &widths, int outerRing);

} // namespace forms
