#pragma once

#include "controls/tips/TipSupport.h"
#include "frame/Api.h"
#include "framework/Wnd.h"

/// A tip that shows a block of text beside a point. Its owner decides everything: Create once, then Init and ShowTip
/// for each text, and HideTip. It sends nothing.
class VELA_CONTROLS_API CToolTipWnd : public CWnd
{
public:
    /// Pixels between the border and the text.
    static const int sm_kiMarginThickness;

    BOOL Create(CWnd* owner);
    /// Sets the text, which breaks only at its own line breaks, and the screen point for the next ShowTip.
    void Init(CPoint point, const wchar_t* text);
    void ShowTip();
    /// Also forgets the text.
    void HideTip();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    CRect m_windowRect; ///< on the screen
    CRect m_textRect;   ///< in the client area
    CString m_text;
    HWND m_owner = nullptr;
};
