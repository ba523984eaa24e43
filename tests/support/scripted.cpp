/*
 * Plays a test's planned events inside the program's own waits: a wait counts itself, then runs
 * one action, and a sleeping one runs more until the loop is no longer idle, the actions run out
 * or the limit is passed. Random numbers come from a queue, and a dialog's callback is kept until
 * the test answers it.
 */
#include "scripted.h"

void ScriptedWaiter::wait(std::chrono::microseconds atLeast)
{
    ++m_waits;
    m_durations.push_back(atLeast);
    // With a limit of 3, the fourth wait runs no action and calls the stopper.
    if (m_waits > m_limit) {
        m_overran = true;
        if (m_stop)
            m_stop();
        return;
    }
    runNext();
}

void ScriptedWaiter::waitWhileIdle(std::chrono::microseconds atLeast, const Idle &idle)
{
    ScriptedWaiter::wait(atLeast);
    if (!m_sleeping || !idle || m_overran || !idle())
        return;
    ++m_sleeps;
    do {
        // Wakes count against the limit as waits do: a loop that idles for ever is cut off.
        if (m_waits + ++m_wakes > m_limit) {
            m_overran = true;
            if (m_stop)
                m_stop();
            return;
        }
        if (!runNext()) {
            m_sleptOut = true;
            if (m_stop)
                m_stop();
            return;
        }
    } while (idle());
}

bool ScriptedWaiter::runNext()
{
    if (!m_plan.empty()) {
        // Off the queue before it runs: an action that waits again, nested, must get the next one,
        // not itself.
        auto action = std::move(m_plan.front());
        m_plan.pop_front();
        action();
        return true;
    }
    if (m_idle) {
        m_idle();
        return true;
    }
    return false;
}

float ScriptedRandom::Rnd()
{
    if (m_values.empty())
        return 0;
    const float value = m_values.front();
    m_values.pop_front();
    return value;
}

void ScriptedSaveDialog::choose(
    QWidget *window, const QString &title, const QString &suggested, Chosen chosen)
{
    (void)title;
    m_window = window;
    m_suggested = suggested;
    m_open = std::move(chosen);
}

void ScriptedSaveDialog::tellFailure(QWidget *window, const QString &title, const QString &text)
{
    (void)window;
    (void)title;
    m_failures << text;
}

void ScriptedSaveDialog::answer(const QString &path)
{
    Chosen chosen = std::move(m_open);
    // Cleared before the call, so that a dialog the callback opens stays open.
    m_open = nullptr;
    if (chosen)
        chosen(path);
}
