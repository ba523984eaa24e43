#include "seams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstring>

namespace forms {

namespace {

using Steady = std::chrono::steady_clock;

// Rounded up to whole milliseconds: a timer must not fire early.
std::chrono::milliseconds timerSpan(Steady::duration span)
{
    return std::chrono::ceil<std::chrono::milliseconds>(span);
}

// A wait's timer, started anew for what is left while the wait's end has not come: on Windows a
// precise timer may fire a fraction of a millisecond early.
template<typename Receiver, typename Slot>
void armTimer(Steady::time_point end, const Receiver *receiver, Slot slot)
{
    QTimer::singleShot(timerSpan(end - Steady::now()), Qt::PreciseTimer, receiver, slot);
}

// One wait of QtFrameWaiter::waitWhileIdle, living on the stack for the wait's length.
class IdleWait final : public QObject
{
public:
    IdleWait(std::chrono::microseconds atLeast, const FrameWaiter::Idle &idle)
        : m_atLeast(atLeast)
        , m_idle(idle)
    {
    }

    ~IdleWait() override
    {
        if (m_asleep)
            QCoreApplication::instance()->removeEventFilter(this);
    }

    void run()
    {
        m_end = Steady::now() + m_atLeast;
        armTimer(m_end, this, [this] { timeUp(); });
        m_loop.exec();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *) override
    {
        // The event has not been handled yet: ask once it has, in a posted event of this
        // object's own, which the filter leaves alone (it would otherwise wake itself forever).
        if (watched != this && !m_askPending) {
            m_askPending = true;
            QCoreApplication::postEvent(this, new QEvent(askType()));
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() == endType()) {
            m_loop.quit();
            return true;
        }
        if (event->type() != askType())
            return QObject::event(event);
        m_askPending = false;
        if (m_asleep && !m_idle())
            wake();
        return true;
    }

private:
    static QEvent::Type askType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    static QEvent::Type endType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    void timeUp()
    {
        if (Steady::now() < m_end) {
            armTimer(m_end, this, [this] { timeUp(); });
            return;
        }
        if (!m_idle()) {
            m_loop.quit();
            return;
        }
        m_asleep = true;
        QCoreApplication::instance()->installEventFilter(this);
    }

    // The wait's time is over already: the frame that shows the change begins as soon as what
    // the change posted has been dispatched (as a wait ends only after its events): the strip's
    // view takes a probe's mark, say, and shows and describes it before the frame erases it.
    // Last of all, below every other priority, comes the end of the wait.
    void wake()
    {
        m_asleep = false;
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::postEvent(this, new QEvent(endType()), Qt::LowEventPriority - 1);
    }

    const std::chrono::microseconds m_atLeast;
    Steady::time_point m_end;
    const FrameWaiter::Idle &m_idle;
    QEventLoop m_loop;
    bool m_asleep = false;
    bool m_askPending = false;
};

} // namespace

void QtFrameWaiter::wait(std::chrono::microseconds atLeast)
{
    const Steady::time_point end = Steady::now() + atLeast;
    do {
        QEventLoop loop;
        armTimer(end, &loop, &QEventLoop::quit);
        loop.exec();
    } while (Steady::now() < end);
}

void QtFrameWaiter::waitWhileIdle(std::chrono::microseconds atLeast, const Idle &idle)
{
    if (!idle) {
        wait(atLeast);
        return;
    }
    IdleWait(atLeast, idle).run();
}

float SystemClock::Timer() const
{
    // Local time from the C library looks at the time-zone file on every call, a file-system
    // call on every frame of a display. The offset from UTC changes twice a year at most, so it
    // is taken again only once a minute (or when the clock was set back).
    constexpr qint64 MsPerDay = 86400000;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_offsetKnown || now < m_offsetTaken || now - m_offsetTaken > 60000) {
        m_offsetMs = qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
        m_offsetTaken = now;
        m_offsetKnown = true;
    }
    const qint64 ofDay = ((now + m_offsetMs) % MsPerDay + MsPerDay) % MsPerDay;
    return float(ofDay) / 1000.0f;
}

void MersenneRandom::Randomize(double seed)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence {std::uint32_t(bits), std::uint32_t(bits >> 32)};
    m_engine.seed(sequence);
}

float MersenneRandom::Rnd()
{
    // 24 random bits: every value is an exact float below 1, so Int(Rnd * 10) never reaches 10.
    return float(m_engine() >> 8) * (1.0f / 16777216.0f);
}

} // namespace forms
