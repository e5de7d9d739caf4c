#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"

/// A tip of plain lines under the mouse cursor, in the status bar's font. Its owner shows and hides it; it sends
/// nothing.
class VELA_CONTROLS_API CQToolTip : public CWnd
{
public:
    BOOL Create(CWnd* owner);
    /// Shows nothing for an empty text or, unless `always`, for a cursor outside the owner.
    void Show(bool always);
    void Hide();

    /// The text for the next Show. Lines end with a line feed, and none may be empty.
    void UpdateTipText(CString text) { m_text = std::move(text); }
    void UpdateTipText(UINT stringId) { m_text.LoadString(stringId); }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    void MakeFont();
    CRect PlaceAt(CPoint cursor) const;

    CString m_text;
    CFont m_font;
};
