#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace forms {

// The run-time services that the display loop and the quiz take from the platform, as seams:
// production code gets the real ones, tests script them.

// Waits at least the given time while every pending event is dispatched, handlers nested.
class FrameWaiter
{
public:
    // Whether the frame after the wait would only give back the picture that is on show.
    using Idle = std::function<bool()>;

    virtual ~FrameWaiter() = default;
    virtual void wait(std::chrono::microseconds atLeast) = 0;

    // The same, and then, for as long as `idle` holds, the wait goes on asleep: it is asked again
    // after every event dispatched meanwhile, and the wait ends as soon as an event has ended the
    // idleness. A waiter that cannot sleep just waits.
    virtual void waitWhileIdle(std::chrono::microseconds atLeast, const Idle &idle)
    {
        (void)idle;
        wait(atLeast);
    }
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
//
// Asleep, the loop runs with no timer of its own: the process wakes only when the event
// dispatcher has work (input, a window's events, a posted event, a timer or socket of anyone's).
// An application event filter notes every event while asleep and has `idle` asked once it has
// been dispatched.
class QtFrameWaiter final : public FrameWaiter
{
public:
    void wait(std::chrono::microseconds atLeast) override;
    void waitWhileIdle(std::chrono::microseconds atLeast, const Idle &idle) override;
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
