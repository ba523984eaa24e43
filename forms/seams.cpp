#include "seams.h"

#include <QEventLoop>
#include <QTime>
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
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void MersenneRandom::Randomize(double seed)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence{std::uint32_t(bits), std::uint32_t(bits >> 32)};
    m_engine.seed(sequence);
}

float MersenneRandom::Rnd()
{
    // 24 random bits: every value is an exact float below 1, so Int(Rnd * 10) never reaches 10.
    return float(m_engine() >> 8) * (1.0f / 16777216.0f);
}

} // namespace forms
