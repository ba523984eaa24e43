#include "focusmark.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace forms {

void drawFocusMark(QWidget *control)
{
    // A ring 2 pixels wide in the highlight colour, as the style rings a focused button, and a
    // white one inside it, which stands out where the control itself is dark (the badge). The
    // style's own focus rectangle would also tint the control's face.
    QPainter painter(control);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(control->palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(control->rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(QRectF(control->rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace forms
