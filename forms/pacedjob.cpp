/*
 * Paces a job by a count of runs in hand, which time refills and runs spend. A request posts an
 * event if a whole run is in hand and otherwise starts the timer; both paths end in runPending().
 */
#include "pacedjob.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

QEvent::Type runSoonType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

PacedJob::PacedJob(QObject *parent, std::function<void()> job)
    : QObject(parent)
    , m_job(std::move(job))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { runPending(); });
    m_clock.start();
}

int PacedJob::periodMs()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal hertz = screen ? screen->refreshRate() : 0;
    // At 60 Hz, 16.67 is cut to 16 ms.
    return hertz >= 24 && hertz <= 500 ? int(1000 / hertz) : 16;
}

void PacedJob::refill()
{
    const qint64 now = m_clock.nsecsElapsed();
    // With a 16 ms period, 8 ms bring back half a run.
    m_inHand = std::min(double(Burst), m_inHand + double(now - m_refilledNs) / (periodMs() * 1e6));
    m_refilledNs = now;
}

void PacedJob::request()
{
    if (m_pending)
        return;
    m_pending = true;
    refill();
    if (m_inHand >= 1) {
        QCoreApplication::postEvent(this, new QEvent(runSoonType()), Qt::LowEventPriority);
        return;
    }
    // Rounded up: a timer must not fire before the run has come back.
    m_timer.start(int(std::ceil((1 - m_inHand) * periodMs())));
}

void PacedJob::runPending()
{
    if (!m_pending)
        return;
    // Cleared before the job runs, so a request made inside the job schedules another run.
    m_pending = false;
    m_timer.stop();
    refill();
    // A direct call may come with less than one run in hand; the count stops at zero.
    m_inHand = std::max(0.0, m_inHand - 1);
    m_job();
}

bool PacedJob::event(QEvent *event)
{
    if (event->type() == runSoonType()) {
        if (!m_timer.isActive()) // else a run came in between, and the next waits its turn
            runPending();
        return true;
    }
    return QObject::event(event);
}

} // namespace forms
