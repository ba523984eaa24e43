/*
 * Pairs a left press with the next release to decide whether a control was clicked.
 */
#include "clickdetector.h"

#include <QMouseEvent>
#include <QWidget>

namespace forms {

void ClickDetector::press(QMouseEvent *event)
{
    event->accept();
    m_pressed = event->button() == Qt::LeftButton;
}

bool ClickDetector::release(QMouseEvent *event, const QWidget *control)
{
    event->accept();
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && control->rect().contains(event->position().toPoint());
    // Cleared whatever the outcome, so one press yields at most one click.
    m_pressed = false;
    return click;
}

} // namespace forms
