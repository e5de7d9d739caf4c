// The common controls.
#pragma once

#include "framework/Controls.h"

/// The system's track bar. Its parent hears of each move with WM_HSCROLL or WM_VSCROLL.
class VELA_PLATFORM_API CSliderCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CSliderCtrl)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(TRACKBAR_CLASS, nullptr, style, rect, parent, id);
    }

    int GetPos() const { return Ask(TBM_GETPOS); }
    void SetPos(int position) { Ask(TBM_SETPOS, /*redraw=*/TRUE, position); }
    int GetRangeMin() const { return Ask(TBM_GETRANGEMIN); }
    int GetRangeMax() const { return Ask(TBM_GETRANGEMAX); }
    void SetRange(int low, int high, BOOL redraw = FALSE);
    void SetTicFreq(int interval) { Ask(TBM_SETTICFREQ, interval); }
    CRect GetThumbRect() const;
    CRect GetChannelRect() const;
};

/// The system's up-down control. Its parent hears UDN_DELTAPOS, and WM_VSCROLL or WM_HSCROLL.
class VELA_PLATFORM_API CSpinButtonCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(UPDOWN_CLASS, nullptr, style, rect, parent, id);
    }

    void SetRange32(int low, int high) { Ask(UDM_SETRANGE32, low, high); }
};

/// The system's progress bar. It sends nothing. Its ranges are 32-bit.
class VELA_PLATFORM_API CProgressCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    int GetPos() const { return Ask(PBM_GETPOS); }
    void SetPos(int position) { Ask(PBM_SETPOS, position); }
    void SetRange32(int lower, int upper) { Ask(PBM_SETRANGE32, lower, upper); }
    void GetRange(int& lower, int& upper) const
    {
        PBRANGE range{};
        Ask(PBM_GETRANGE, FALSE, &range);
        lower = range.iLow;
        upper = range.iHigh;
    }
    void SetStep(int step) { Ask(PBM_SETSTEP, step); }
    void StepIt() { Ask(PBM_STEPIT); }
};

/// The system's tool-tip window, owned by the window that Create names. It asks for the text of a tool added with
/// LPSTR_TEXTCALLBACK with TTN_GETDISPINFO, sent where AddTool says.
class VELA_PLATFORM_API CToolTipCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    BOOL Create(CWnd* owner, DWORD style = 0);

    /// Makes a whole window a tool. With LPSTR_TEXTCALLBACK its parent is asked for the text.
    bool AddTool(const CWnd* window, const wchar_t* text = LPSTR_TEXTCALLBACK)
    {
        return AskAboutTool(TTM_ADDTOOL, window, text);
    }
    /// Makes a rectangle of a window's client area a tool.
    bool AddTool(const CWnd* window, const wchar_t* text, const RECT& area, UINT_PTR id);
    void UpdateTipText(const wchar_t* text, const CWnd* window) { AskAboutTool(TTM_UPDATETIPTEXT, window, text); }
    void DelTool(const CWnd* window) { AskAboutTool(TTM_DELTOOL, window, nullptr); }
    /// Removes a tool that AddTool made with an id.
    void DelTool(const CWnd* window, UINT_PTR id);
    /// TTDT_AUTOPOP, TTDT_INITIAL or TTDT_RESHOW, in milliseconds.
    int GetDelayTime(DWORD which) const { return Ask(TTM_GETDELAYTIME, which); }
    void SetDelayTime(DWORD which, int ms) { Ask(TTM_SETDELAYTIME, which, MAKELPARAM(ms, 0)); }
    int GetToolCount() const { return Ask(TTM_GETTOOLCOUNT); }
    void Activate(BOOL active) { Ask(TTM_ACTIVATE, active); }
    void RelayEvent(const MSG* message) { Ask(TTM_RELAYEVENT, 0, message); }

private:
    bool AskAboutTool(UINT message, const CWnd* window, const wchar_t* text);
};
