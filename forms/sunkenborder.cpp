/*
 * Draws a sunken edge as two nested rings of filled rectangles. The plain and the zoomed overloads
 * only work out widths; both end in the one that takes margins, which splits each side into an
 * outer and an inner part and has drawRing() paint them.
 */
#include "sunkenborder.h"

#include <QColor>
#include <QMargins>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// One ring of the border, `widths` wide, along the inside of `r`: the top and left sides first,
// so that the bottom and right ones take the corners they share.
void drawRing(QPainter &painter, const QRect &r, const QMargins &widths, const QColor &topLeft,
    const QColor &bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), widths.top()), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), widths.left(), r.height()), topLeft);
    // bottom() and right() are the last row and column inside, hence the + 1: with bottom() 9 and
    // a width of 2, rows 8 and 9 are filled.
    painter.fillRect(
        QRect(r.left(), r.bottom() - widths.bottom() + 1, r.width(), widths.bottom()), bottomRight);
    painter.fillRect(
        QRect(r.right() - widths.right() + 1, r.top(), widths.right(), r.height()), bottomRight);
}

} // namespace

void drawSunkenBorder(QPainter &painter, const QRect &outer)
{
    const int w = SunkenBorderWidth;
    drawSunkenBorder(painter, outer, QMargins(w, w, w, w), w / 2);
}

void drawSunkenBorder(QPainter &painter, const QRect &outer, const QMargins &widths, int outerRing)
{
    // A side narrower than the outer ring goes wholly to it: a width of 1 with a ring of 2 leaves
    // 0 for the inner one, never a negative width.
    const auto part = [outerRing](int width) { return std::min(outerRing, width); };
    const QMargins outerWidths(
        part(widths.left()), part(widths.top()), part(widths.right()), part(widths.bottom()));
    const QMargins innerWidths = widths - outerWidths;
    drawRing(painter, outer, outerWidths, QColor(128, 128, 128), Qt::white);
    drawRing(painter, outer - outerWidths, innerWidths, QColor(64, 64, 64), QColor(212, 208, 200));
}

namespace {

int outerRingWidth(qreal zoom)
{
    return std::max(1, int(std::lround(zoom)));
}

} // namespace

int sunkenBorderWidth(qreal zoom)
{
    // The + 1 keeps at least one pixel for the inner ring. At 0.5 both roundings give 1, so the
    // width becomes 2; at 1.25 it is 3, with an outer ring of 1.
    return std::max(outerRingWidth(zoom) + 1, int(std::lround(SunkenBorderWidth * zoom)));
}

void drawSunkenBorder(QPainter &painter, const QRect &outer, qreal zoom)
{
    const int w = sunkenBorderWidth(zoom);
    drawSunkenBorder(painter, outer, QMargins(w, w, w, w), outerRingWidth(zoom));
}

} // namespace forms
