#pragma once

#include "frame/Api.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"

/// A colour chip that an effect pane shows for a short while after its level dropper picked a colour. It hides
/// itself at the first tick of its one-second timer that finds another mouse cursor than the one of SetColor, that
/// is, once the picking has ended. It sends its parent nothing.
class VELA_CONTROLS_API CPreviewLevelDropper : public CWnd
{
    DECLARE_DYNAMIC(CPreviewLevelDropper)

public:
    CPreviewLevelDropper() = default;

    /// Takes the place of the parent's control with that id, hidden. False, with nothing made, when the parent has
    /// no such control or the window cannot be made.
    bool Create(CWnd* parent, int id);
    /// Shows the chip in the colour and watches the cursor that is current now.
    void SetColor(COLORREF colour);

    COLORREF GetColor() const { return m_crColor; }
    bool IsWatching() const { return m_timer.IsRunning(); }

    /// The id and period of the timer that watches the cursor. The id is 0: SetTimer answers another value for it,
    /// which is no id, so the timer is always ended by this one.
    static constexpr UINT_PTR kWatchTimer = 0;
    static constexpr UINT kWatchPeriodMs = 1000;

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnDestroy();

private:
    COLORREF m_crColor = CLR_INVALID;
    CWindowTimer m_timer{kWatchTimer};
    HCURSOR m_hCursor = nullptr;

    DECLARE_MESSAGE_MAP()
};
