#pragma once

#include "framework/MFCSpinButtonCtrl.h"
#include "xui/ControlStyle.h"

/// The spin button of a numeric field: the system's in the classic style, else the skin's.
class CQneSpinner : public CMFCSpinButtonCtrl
{
    DECLARE_DYNAMIC(CQneSpinner)

public:
    void SetUIStyle(XUIControlStyle style) { m_style = style; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    /// The system's control would give itself its usual width again.
    afx_msg void OnSettingChange(UINT, const wchar_t*) {}

    DECLARE_MESSAGE_MAP()

private:
    XUIControlStyle m_style = XUIControlStyle::Classic;
};

/// The skin's whatever the style.
class CQneSpinnerEx : public CQneSpinner
{
protected:
    afx_msg void OnPaint() { CMFCSpinButtonCtrl::OnPaint(); }

    DECLARE_MESSAGE_MAP()
};
