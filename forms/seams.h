#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <random>

namespace forms {

// The run-time services that the display loop and the quiz take from the platform, as seams:
// production code gets the real ones, tests script them.

// Waits at least the given time while every pending event is dispatched, handlers nested.
class FrameWaiter
{
public:
    virtual ~FrameWaiter() = default;
    virtual void wait(std::chrono::microseconds atLeast) = 0;
};

// Seconds since midnight (the clock that seeds the random source and stamps frames).
class Clock
{
public:
    virtual ~Clock() = default;
    virtual float Timer() const = 0;
};

// Reseeded from a number; draws uniform numbers from 0 up to, not including, 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Randomize(double seed) = 0;
    virtual float Rnd() = 0;
};

// A local event loop quit by a precise single-shot timer: events and handlers are dispatched
// (a nested display loop included), and the process sleeps instead of spinning. The timer runs
// on the monotonic clock, so a wait that starts just before midnight still ends.
class QtFrameWaiter final : public FrameWaiter
{
public:
    void wait(std::chrono::microseconds atLeast) override;
};

class SystemClock final : public Clock
{
public:
    float Timer() const override;

private:
    mutable bool m_offsetKnown = false;
    mutable qint64 m_offsetMs = 0;    // local time minus UTC
    mutable qint64 m_offsetTaken = 0; // ms since the epoch
};

class MersenneRandom final : public RandomSource
{
public:
    void Randomize(double seed) override;
    float Rnd() override;

private:
    std::mt19937 m_engine;
};

} // namespace forms
