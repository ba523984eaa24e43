#pragma once

#include "forms/savedialog.h"
#include "forms/seams.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

// A frame waiter for tests: no time passes. Each wait runs the next planned action (what the
// learner does between two frames), nested inside the display loop exactly as a real event would.
// Once the plan is used up, waits run the idle action, if any. A runaway loop is cut off after
// `limit` waits by the stopper, and `overran()` tells the test.
//
// Sleeping, as the real waiter does, is off unless a test turns it on. Then a wait whose loop is
// idle after its action sleeps on: it runs the next actions one by one, each an event that wakes
// it, until one ends the idleness. A sleep with nothing left to run ends the loop by the stopper
// (the real program would sleep until the learner did something), and `sleptOut()` tells.
class ScriptedWaiter final : public forms::FrameWaiter
{
public:
    void wait(std::chrono::microseconds atLeast) override;
    void waitWhileIdle(std::chrono::microseconds atLeast, const Idle &idle) override;

    void setSleeping(bool on) { m_sleeping = on; }
    int sleeps() const { return m_sleeps; } // waits that went on asleep
    int wakes() const { return m_wakes; }   // actions run while asleep
    bool sleptOut() const { return m_sleptOut; }

    void plan(std::function<void()> action) { m_plan.push_back(std::move(action)); }
    void whenIdle(std::function<void()> action) { m_idle = std::move(action); }
    void setStopper(std::function<void()> stop) { m_stop = std::move(stop); }
    void setLimit(int waits) { m_limit = waits; }

    int waits() const { return m_waits; }
    bool overran() const { return m_overran; }
    const std::vector<std::chrono::microseconds> &durations() const { return m_durations; }

private:
    bool runNext(); // the next planned action, or the idle action; false when there is none

    std::deque<std::function<void()>> m_plan;
    std::function<void()> m_idle;
    std::function<void()> m_stop;
    int m_waits = 0;
    int m_limit = 5000;
    bool m_overran = false;
    bool m_sleeping = false;
    int m_sleeps = 0;
    int m_wakes = 0;
    bool m_sleptOut = false;
    std::vector<std::chrono::microseconds> m_durations;
};

class FixedClock final : public forms::Clock
{
public:
    float Timer() const override { return m_now; }
    void set(float secondsSinceMidnight) { m_now = secondsSinceMidnight; }

private:
    float m_now = 36000.0f;
};

// Draws the planned numbers in turn (0 when none is left) and records every reseed.
class ScriptedRandom final : public forms::RandomSource
{
public:
    void Randomize(double seed) override { m_seeds.push_back(seed); }
    float Rnd() override;

    void plan(float value) { m_values.push_back(value); }
    const std::vector<double> &seeds() const { return m_seeds; }

private:
    std::deque<float> m_values;
    std::vector<double> m_seeds;
};

// The save dialog answered by the test: each dialog asked for is kept open until the test answers
// it with a path (as if typed and confirmed) or with an empty one (cancelled). Failures told are
// recorded, not shown.
class ScriptedSaveDialog final : public forms::SaveDialog
{
public:
    void choose(
        QWidget *window, const QString &title, const QString &suggested, Chosen chosen) override;
    void tellFailure(QWidget *window, const QString &title, const QString &text) override;

    bool isOpen() const { return bool(m_open); }
    const QString &suggested() const { return m_suggested; }
    QWidget *window() const { return m_window; }
    // Answers the open dialog; it is closed then.
    void answer(const QString &path);
    const QStringList &failures() const { return m_failures; }

private:
    Chosen m_open;
    QString m_suggested;
    QWidget *m_window = nullptr;
    QStringList m_failures;
};
