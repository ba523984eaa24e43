#pragma once

#include <QtGlobal>

class QMargins;
class QPainter;
class QRect;

namespace forms {

// The 3-D border of a picture box: two pixels on each side, grey and black above and to the
// left, light grey and white below and to the right, so the inside looks pressed in.
constexpr int SunkenBorderWidth = 2;

// The border's width at a zoom, in whole pixels: round(2 x zoom), its outer ring round(zoom), as
// the strips' border at that scale.
int sunkenBorderWidth(qreal zoom);

// Along the inside of `outer`, whose right() and bottom() are its last column and row.
void drawSunkenBorder(QPainter &painter, const QRect &outer);
// The same with each side as wide as `widths` says, in the painter's pixels: its outer `outerRing`
// pixels in the outer colours, the rest in the inner ones.
void drawSunkenBorder(QPainter &painter, const QRect &outer, const QMargins &widths, int outerRing);
// The same at a zoom: sunkenBorderWidth(zoom) on each side.
void drawSunkenBorder(QPainter &painter, const QRect &outer, qreal zoom);

} // namespace forms
