#pragma once

#include "frame/Api.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"

#include <map>

/// A tip that holds a word-wrapped text for each control of its owner. The owner calls ShowTip when the mouse rests
/// on a control; the tip goes by itself when the mouse leaves that control. It sends nothing.
class VELA_CONTROLS_API CMultilineToolTip : public CWnd
{
public:
    BOOL Create(CWnd* owner);

    /// With `measure` the text keeps its line breaks and sets the control's width. Without, a single break character
    /// becomes a space and a run of them, even one CR LF pair, an empty line.
    void SetText(UINT id, const CString& text, bool measure);
    /// Valid until the next call on any tip.
    const CString& GetText(UINT id) const;
    /// The width, in pixels, at which the control's text wraps.
    void SetWidth(UINT id, DWORD width) { m_widths[id] = width; }
    DWORD GetWidth(UINT id) const;
    BOOL IsTipAvailable(UINT id) const { return m_texts.contains(id); }

    void ShowTip(UINT id);
    void HideTip();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR timer);

    DECLARE_MESSAGE_MAP()

private:
    static const UINT m_uTimerID;
    static const int m_nMarginThickness;
    static const DWORD m_dwDefaultWidth;

    void CalcTipRect();
    CString& StripReturns(CString& text, UINT id, bool measure);

    std::map<UINT, CString> m_texts;
    std::map<UINT, DWORD> m_widths;
    HWND m_owner = nullptr;
    // These three are on the screen.
    CRect m_windowRect;
    CRect m_textRect;
    CRect m_controlRect;
    UINT m_currentId = 0;
    CString m_currentText;
    CWindowTimer m_leaveTimer{m_uTimerID};
};
