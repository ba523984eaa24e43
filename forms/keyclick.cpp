#include "keyclick.h"

#include <QKeyEvent>

namespace forms {

bool isReturnKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QKeyEvent asSpace(const QKeyEvent &event)
{
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "),
        event.isAutoRepeat(), ushort(event.count()));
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
    if (event->isAutoRepeat() || event->key() != m_key)
        return false;
    m_key = 0;
    return true;
}

} // namespace forms
