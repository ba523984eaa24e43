/*
 * Passes mouse presses, moves and releases on a panel to optional handlers, through one shared
 * step that converts positions to twips.
 */
#include "frame.h"

#include "mousebutton.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPalette>

namespace forms {

Frame::Frame(QWidget *parent)
    : QGroupBox(parent)
{
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    // Opaque in the button face, as the labels are: the panel covers what lies below it.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
}

void Frame::report(const MouseEvent &handler, QMouseEvent *event, int button)
{
    // Accepted even without a handler, so the event does not propagate to the parent.
    event->accept();
    if (!handler)
        return;
    // Dividing by the zoom cancels it: 30 pixels at zoom 2 report as 15 pixels' twips.
    const QPointF p = event->position() * TwipsPerPixel / zoomOf(this);
    handler(button, shiftCode(event->modifiers()), float(p.x()), float(p.y()));
}

void Frame::mousePressEvent(QMouseEvent *event)
{
    report(m_onDown, event, buttonCode(event->button()));
}

void Frame::mouseMoveEvent(QMouseEvent *event)
{
    // Combines every held button of these three; 0 when none is.
    int buttons = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (event->buttons() & b)
            buttons |= buttonCode(b);
    }
    report(m_onMove, event, buttons);
}

void Frame::mouseReleaseEvent(QMouseEvent *event)
{
    report(m_onUp, event, buttonCode(event->button()));
}

} // namespace forms
