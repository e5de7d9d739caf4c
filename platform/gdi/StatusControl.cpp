/*
 * Turns progress within nested work into one figure at the root block and brings back the request
 * to stop. SetProgress hands its fraction to Report, which climbs parent by parent until the root
 * calls its status callback; the answer returns the same way.
 */
#include "gdi/StatusControl.h"

#include <algorithm>

void CStatusControl::Reset(bool forgetCallbacks)
{
    SetNumberOfSteps(1);
    m_range = kPercent;
    m_abortRequested = false;
    if (forgetCallbacks)
    {
        m_updateStatus = nullptr;
        m_updateText = nullptr;
        m_abortCheck = nullptr;
    }
}

void CStatusControl::SetNumberOfSteps(int steps)
{
    m_steps = std::max(steps, 1);
    m_step = 0;
    m_fractionOfStep = 0;
}

void CStatusControl::NextStep()
{
    // Past the last step the block stays on it, now full: with 4 steps, m_step stays 3 and
    // FractionDone gives (3 + 1) / 4 = 1.
    const bool wasLast = m_step + 1 == m_steps;
    m_step += wasLast ? 0 : 1;
    m_fractionOfStep = wasLast ? 1 : 0;
}

void CStatusControl::SetRange(int range)
{
    m_range = std::max(range, 1);
}

int CStatusControl::SetProgress(int progress)
{
    return Report(std::clamp(progress, 0, m_range) / static_cast<double>(m_range));
}

void CStatusControl::SetStatusText(const wchar_t* text)
{
    CStatusControl& root = Root();
    if (root.m_updateText)
        root.m_updateText(&root, text);
}

int CStatusControl::GetCurrentStatusLocation() const
{
    // Without it, 29 of 100 would come out as 28.999... percent.
    constexpr double kRoundingSlack = 1e-9;
    return static_cast<int>(FractionDone() * kPercent + kRoundingSlack);
}

int CStatusControl::CheckAbort()
{
    CStatusControl& root = Root();
    return root.Ask(root.m_abortCheck);
}

int CStatusControl::Report(double fractionOfStep)
{
    m_fractionOfStep = fractionOfStep;
    return m_parent ? m_parent->Report(FractionDone()) : Ask(m_updateStatus);
}

int CStatusControl::Ask(StatusCallback callback)
{
    // A request sticks until Reset or SetAbortRequested clears it, even if later callbacks answer
    // 0.
    if (callback && callback(this))
        m_abortRequested = true;
    return m_abortRequested;
}
