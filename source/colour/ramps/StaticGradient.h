#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"

/// A strip that shows a straight gradient between two colours, beside a slider or a field, say, to show the range of
/// its value. A strip at least as wide as it is high runs from the start colour at the left to the end colour at the
/// right; a taller one from the start colour at the bottom to the end colour at the top. It takes no input.
class VELA_CONTROLS_API CStaticGradient : public CWnd
{
    DECLARE_DYNAMIC(CStaticGradient)

public:
    CStaticGradient() = default;

    /// Takes the place of the parent's child with that id. False for a missing child or when no window can be made.
    bool Create(CWnd* parent, int id);
    /// Both become opaque. Redrawn at once when the window exists.
    void SetColors(COLORREF start, COLORREF end);
    /// As RGBA colours: a COLORREF with 0xFF in its top byte.
    DWORD GetStartColor() const { return m_start; }
    DWORD GetEndColor() const { return m_end; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    DWORD m_start = 0xFF000000;
    DWORD m_end = 0xFFFFFFFF;
};
