#include "seams.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <cstring>

namespace forms {

void QtFrameWaiter::wait(std::chrono::microseconds atLeast)
{
    // Rounded up to whole milliseconds: the timer must not fire early.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(atLeast);
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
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
