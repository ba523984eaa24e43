#include "focusmark.h"

#include "focusvisible.h"
#include "twips.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// A band `width` pixels wide along the inside of `r`.
void band(QPainter &painter, const QRect &r, int width, const QColor &colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

} // namespace

void drawFocusMark(QWidget *control)
{
    // A ring 2 pixels wide (at 100 %) in the colour of the strip's and the slit bar's focus mark,
    // so that the window has one look of focus, and a white one inside it, half as wide, which
    // stands out where the control itself is dark (the badge). The style's own focus rectangle
    // would also tint the face.
    const qreal zoom = zoomOf(control);
    const int outer = std::max(1, int(std::lround(FocusVisible::RingWidth * zoom)));
    const int inner = std::max(1, int(std::lround(zoom)));
    QPainter painter(control);
    band(painter, control->rect(), outer, toQColor(FocusMarkColour));
    band(painter, control->rect().adjusted(outer, outer, -outer, -outer), inner, Qt::white);
}

} // namespace forms
