#include "focusvisible.h"

#include "sunkenborder.h"
#include "twips.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace forms {

namespace {

bool isModifierAlone(int key)
{
    // Alt on its way to Alt+Tab, or Shift before Shift+Tab, is not use of the keyboard.
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

// Sent to the focused control when the rule alone shows or hides its mark; a control that
// repaints only its ring takes it, any other is repainted whole.
const QEvent::Type RuleChanged = QEvent::Type(QEvent::registerEventType());

class FocusVisibleRule : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every event of the program passes here: the type first. (The windows' own QWindow
        // objects see the same input before their widgets do.)
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            setKeyboardInUse(watched, false);
            break;
        case QEvent::KeyPress:
            if (!isModifierAlone(static_cast<QKeyEvent *>(event)->key()))
                setKeyboardInUse(watched, true);
            break;
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent *>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                setKeyboardInUse(watched, true);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // For the window of `receiver`, if it is a widget.
    static void setKeyboardInUse(QObject *receiver, bool inUse)
    {
        if (!receiver->isWidgetType())
            return;
        QWidget *window = static_cast<QWidget *>(receiver)->window();
        if (window->testAttribute(Qt::WA_KeyboardFocusChange) == inUse)
            return;
        window->setAttribute(Qt::WA_KeyboardFocusChange, inUse);
        QWidget *focus = window->focusWidget();
        if (!focus)
            return;
        QEvent ruleChanged(RuleChanged);
        ruleChanged.ignore(); // (a custom event's sendEvent answers true whoever takes it)
        QCoreApplication::sendEvent(focus, &ruleChanged);
        if (!ruleChanged.isAccepted())
            focus->update();
    }
};

// As wide as a picture box's border at the window's zoom.
QRegion ringOf(const QWidget *control)
{
    const QRect all = control->rect();
    const int w = sunkenBorderWidth(zoomOf(control));
    return QRegion(all) - QRegion(all.adjusted(w, w, -w, -w));
}

} // namespace

void installFocusVisibleRule()
{
    static QPointer<FocusVisibleRule> rule;
    QCoreApplication *application = QCoreApplication::instance();
    if (rule || !application)
        return;
    rule = new FocusVisibleRule(application);
    application->installEventFilter(rule);
}

bool isFocusVisible(const QWidget *control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

FocusVisible::FocusVisible(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    installFocusVisibleRule();
    control->installEventFilter(this);
}

bool FocusVisible::isVisible() const
{
    return isFocusVisible(m_control);
}

void FocusVisible::paint(QPainter &painter) const
{
    paint(painter, ringOf(m_control));
}

void FocusVisible::paint(QPainter &painter, const QRegion &ring) const
{
    if (!isVisible())
        return;
    painter.save();
    painter.setClipRegion(ring);
    painter.fillRect(ring.boundingRect(), toQColor(FocusMarkColour));
    painter.restore();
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
    case QEvent::FocusOut:
        changed();
        return false;
    default:
        if (event->type() != RuleChanged)
            return false;
        changed();
        event->accept(); // the ring is repainted: the control need not be
        return true;
    }
}

} // namespace forms
