#include "accessibilityupdates.h"

#include "pacedjob.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace forms {

namespace {

// An update that waits: for its control, its kind and, for a change of state, which states
// changed.
struct Waiting
{
    QPointer<QObject> object;
    QAccessible::Event type;
    QAccessible::State changed;
};

void merge(QAccessibleEvent *event);

std::function<void(QAccessibleEvent *)> &recorder()
{
    static std::function<void(QAccessibleEvent *)> sink;
    return sink;
}

// Qt sends an update to the platform, the accessibility bus, only where no handler is installed.
void send(QAccessibleEvent *event)
{
    if (recorder()) {
        recorder()(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(merge);
}

bool screenReaderListens()
{
    return recorder() || QAccessible::isActive();
}

class Merger
{
public:
    // Whether the update waits; false: send it now.
    bool hold(QAccessibleEvent *event)
    {
        // Only updates about a control itself, made from the control: they can be made again.
        QObject *object = event->object();
        if (!object || event->child() != -1)
            return false;
        QAccessible::State changed;
        switch (event->type()) {
        case QAccessible::StateChanged:
            changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
            break;
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::ValueChanged:
            break;
        case QAccessible::Focus:
            // One focus: the control that has it last.
            for (Waiting &w : m_waiting) {
                if (w.type == QAccessible::Focus) {
                    w.object = object;
                    return true;
                }
            }
            break;
        default:
            return false;
        }
        for (const Waiting &w : m_waiting) {
            if (w.object == object && w.type == event->type() && w.changed == changed)
                return true;
        }
        m_waiting.push_back({object, event->type(), changed});
        // Made with the application and gone with it.
        if (!m_send)
            m_send = new PacedJob(QCoreApplication::instance(), [this] { sendWaiting(); });
        m_send->request();
        return true;
    }

    void sendWaiting()
    {
        // Sending may run code that updates again: that goes behind.
        std::vector<Waiting> waiting;
        waiting.swap(m_waiting);
        for (const Waiting &w : waiting) {
            QObject *object = w.object.data();
            if (!object)
                continue; // gone meanwhile: nothing to read back
            switch (w.type) {
            case QAccessible::StateChanged: {
                QAccessibleStateChangeEvent event(object, w.changed);
                send(&event);
                break;
            }
            case QAccessible::ValueChanged: {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
                if (!iface || !iface->valueInterface())
                    break;
                QAccessibleValueChangeEvent event(object, iface->valueInterface()->currentValue());
                send(&event);
                break;
            }
            default: {
                QAccessibleEvent event(object, w.type);
                send(&event);
                break;
            }
            }
        }
    }

    bool isWaiting() const { return !m_waiting.empty(); }

private:
    std::vector<Waiting> m_waiting;
    QPointer<PacedJob> m_send; // a child of the application
};

Merger &merger()
{
    static Merger instance;
    return instance;
}

void merge(QAccessibleEvent *event)
{
    Merger &m = merger();
    if (screenReaderListens() && m.hold(event))
        return;
    if (m.isWaiting())
        m.sendWaiting();
    send(event);
}

} // namespace

void mergeAccessibilityUpdates()
{
    QAccessible::installUpdateHandler(merge);
}

void sendWaitingAccessibilityUpdates()
{
    merger().sendWaiting();
}

void recordAccessibilityUpdates(std::function<void(QAccessibleEvent *event)> sink)
{
    recorder() = std::move(sink);
}

} // namespace forms
