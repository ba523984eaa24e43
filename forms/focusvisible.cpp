#include "focusvisible.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace forms {

namespace {

bool isModifierAlone(int key)
{
    // Alt on its way to Alt+Tab, or Shift before Shift+Tab, is not use of the control.
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

QRegion ringOf(const QWidget *control)
{
    const QRect all = control->rect();
    const int w = FocusVisible::RingWidth;
    return QRegion(all) - QRegion(all.adjusted(w, w, -w, -w));
}

} // namespace

FocusVisible::FocusVisible(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    control->installEventFilter(this);
}

bool FocusVisible::isVisible() const
{
    return m_byKeyboard && m_control->hasFocus();
}

void FocusVisible::paint(QPainter &painter) const
{
    if (!isVisible())
        return;
    painter.save();
    painter.setClipRegion(ringOf(m_control));
    painter.fillRect(m_control->rect(), toQColor(FocusMarkColour));
    painter.restore();
}

void FocusVisible::setByKeyboard(bool byKeyboard)
{
    m_byKeyboard = byKeyboard;
    changed();
}

void FocusVisible::changed()
{
    const bool shown = isVisible();
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_control->update(ringOf(m_control));
    if (m_onChange)
        m_onChange();
}

bool FocusVisible::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            setByKeyboard(true);
            break;
        case Qt::ActiveWindowFocusReason: // back in the window: as it was when it left
        case Qt::PopupFocusReason:
            changed();
            break;
        default: // the mouse, code, start-up
            setByKeyboard(false);
            break;
        }
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            changed();
        else
            setByKeyboard(false);
        break;
    }
    case QEvent::KeyPress:
        if (!isModifierAlone(static_cast<QKeyEvent *>(event)->key()))
            setByKeyboard(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        setByKeyboard(false);
        break;
    default:
        break;
    }
    return false;
}

} // namespace forms
