#include "scripted.h"

void ScriptedWaiter::wait(std::chrono::microseconds atLeast)
{
    ++m_waits;
    m_durations.push_back(atLeast);
    if (m_waits > m_limit) {
        m_overran = true;
        if (m_stop)
            m_stop();
        return;
    }
    if (!m_plan.empty()) {
        auto action = std::move(m_plan.front());
        m_plan.pop_front();
        action();
    } else if (m_idle) {
        m_idle();
    }
}

float ScriptedRandom::Rnd()
{
    if (m_values.empty())
        return 0;
    const float value = m_values.front();
    m_values.pop_front();
    return value;
}
