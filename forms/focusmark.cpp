#include "focusmark.h"

#include "focusvisible.h"

#include <QPainter>
#include <QWidget>

namespace forms {

void drawFocusMark(QWidget *control)
{
    // A ring 2 pixels wide in the colour of the strip's and the slit bar's focus mark, so that the
    // window has one look of focus, and a white one inside it, which stands out where the control
    // itself is dark (the badge). The style's own focus rectangle would also tint the face.
    QPainter painter(control);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(toQColor(FocusMarkColour), 2));
    painter.drawRect(QRectF(control->rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(QRectF(control->rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace forms
