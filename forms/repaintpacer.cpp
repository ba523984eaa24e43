#include "repaintpacer.h"

#include "pacedjob.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace forms {

RepaintPacer::RepaintPacer(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_paint(new PacedJob(this, [this] {
        m_painting = true;
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window, &update);
        m_painting = false;
    }))
{
    window->installEventFilter(this);
}

void RepaintPacer::paintPending(QWidget *window)
{
    for (QObject *child : window->children()) {
        if (auto *pacer = dynamic_cast<RepaintPacer *>(child))
            pacer->m_paint->runPending();
    }
}

bool RepaintPacer::eventFilter(QObject *watched, QEvent *event)
{
    // Qt's request, posted by update() or sent by repaint(), is held back; the paced one is the
    // same request, let through. The window keeps its dirty regions meanwhile.
    if (watched == m_window && event->type() == QEvent::UpdateRequest && !m_painting) {
        m_paint->request();
        return true;
    }
    return false;
}

} // namespace forms
