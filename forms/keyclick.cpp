/*
 * Defines the keys that press a control and pairs each press with its release. KeyClick remembers
 * the key between the two calls, while handleReturnAsSpace keeps no state and passes on a
 * translated copy.
 */
#include "keyclick.h"

#include <QKeyEvent>

namespace forms {

bool isReturnKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void handleReturnAsSpace(QKeyEvent *event, const std::function<void(QKeyEvent *)> &handle)
{
    if (!isReturnKey(event)) {
        handle(event);
        return;
    }
    QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "),
        event->isAutoRepeat(), ushort(event->count()));
    handle(&space);
    event->setAccepted(space.isAccepted());
}

bool KeyClick::takes(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space || isReturnKey(event);
}

bool KeyClick::press(QKeyEvent *event)
{
    if (!takes(event))
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        m_key = event->key();
    return true;
}

bool KeyClick::release(QKeyEvent *event)
{
    event->accept();
    // If Space goes down and then Return, m_key holds Return: releasing Space clicks nothing,
    // releasing Return clicks.
    if (event->isAutoRepeat() || event->key() != m_key)
        return false;
    m_key = 0;
    return true;
}

} // namespace forms
