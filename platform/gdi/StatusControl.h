#pragma once

#include "framework/Api.h"

/// The block through which long work reports its progress and learns that it must stop.
///
/// Whoever shows the progress owns a root block and registers callbacks on it. A routine that is handed a block (or
/// null) makes a child of it and reports there; the child's whole run fills the parent's current step.
///
///     CStatusControl status(parent);
///     status.SetRange(height);
///     for (int y = 0; y < height; ++y)
///         if (status.SetProgress(y))
///             return kTeskAborted;
class VELA_PLATFORM_API CStatusControl
{
public:
    /// A result other than 0 stops the work.
    using StatusCallback = int (*)(CStatusControl* root);
    using TextCallback = void (*)(CStatusControl* root, const wchar_t* text);

    /// The parent must outlive its child.
    explicit CStatusControl(CStatusControl* parent = nullptr) : m_parent(parent) {}
    CStatusControl(const CStatusControl&) = delete;
    CStatusControl& operator=(const CStatusControl&) = delete;

    /// Goes back to the start of a single step, with no request to stop.
    void Reset(bool forgetCallbacks);

    /// What the callbacks need to find whoever registered them.
    void SetOwner(void* owner) { m_owner = owner; }
    void* GetOwner() const { return m_owner; }
    /// Only a root block's callbacks are called.
    void SetUpdateStatusCallback(StatusCallback callback) { m_updateStatus = callback; }
    void SetUpdateTextCallback(TextCallback callback) { m_updateText = callback; }
    void SetAbortCheckCallback(StatusCallback callback) { m_abortCheck = callback; }

    /// Divides the work into equal steps and starts the first.
    void SetNumberOfSteps(int steps);
    void NextStep();
    /// The progress at which the current step is complete; 100 until it is set.
    void SetRange(int range);
    /// Reports progress within the current step. Non-zero when the work must stop.
    int SetProgress(int progress);
    void SetStatusText(const wchar_t* text);
    /// How far this block's work is, from 0 to 100.
    int GetCurrentStatusLocation() const;

    /// Asks whether the work must stop, without reporting progress. Non-zero when it must.
    int CheckAbort();
    void SetAbortRequested(bool requested) { Root().m_abortRequested = requested; }
    bool IsAbortRequested() const { return m_parent ? m_parent->IsAbortRequested() : m_abortRequested; }

private:
    static constexpr int kPercent = 100;

    CStatusControl& Root() { return m_parent ? m_parent->Root() : *this; }
    double FractionDone() const { return (m_step + m_fractionOfStep) / m_steps; }
    int Report(double fractionOfStep);
    int Ask(StatusCallback callback);

    CStatusControl* m_parent;
    void* m_owner = nullptr;
    StatusCallback m_updateStatus = nullptr;
    TextCallback m_updateText = nullptr;
    StatusCallback m_abortCheck = nullptr;
    int m_steps = 1;
    int m_step = 0;
    int m_range = kPercent;
    double m_fractionOfStep = 0;
    bool m_abortRequested = false;
};
