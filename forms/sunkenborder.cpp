#include "sunkenborder.h"

#include <QColor>
#include <QMargins>
#include <QPainter>
#include <QRect>

namespace forms {

namespace {

// One ring of the border, `widths` wide, along the inside of `r`: the top and left sides first,
// so that the bottom and right ones take the corners they share.
void drawRing(QPainter &painter, const QRect &r, const QMargins &widths, const QColor &topLeft,
    const QColor &bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), widths.top()), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), widths.left(), r.height()), topLeft);
    painter.fillRect(
        QRect(r.left(), r.bottom() - widths.bottom() + 1, r.width(), widths.bottom()), bottomRight);
    painter.fillRect(
        QRect(r.right() - widths.right() + 1, r.top(), widths.right(), r.height()), bottomRight);
}

} // namespace

void drawSunkenBorder(QPainter &painter, const QRect &outer)
{
    drawSunkenBorder(painter, outer,
        QMargins(SunkenBorderWidth, SunkenBorderWidth, SunkenBorderWidth, SunkenBorderWidth));
}

void drawSunkenBorder(QPainter &painter, const QRect &outer, const QMargins &widths)
{
    const auto half = [](int width) { return width - width / 2; };
    const QMargins outerRing(
        half(widths.left()), half(widths.top()), half(widths.right()), half(widths.bottom()));
    const QMargins innerRing = widths - outerRing;
    drawRing(painter, outer, outerRing, QColor(128, 128, 128), Qt::white);
    drawRing(painter, outer - outerRing, innerRing, QColor(64, 64, 64), QColor(212, 208, 200));
}

} // namespace forms
