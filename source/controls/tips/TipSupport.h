// What the tip windows have in common.
#pragma once

#include "framework/DeviceContext.h"
#include "framework/Wnd.h"

/// The framework's tool tip for this thread. It is null, or has no window, until a window has enabled tool tips.
CToolTipCtrl* GetSharedToolTipCtrl();

/// The shared tool tip's font, else the stock one.
HFONT GetSharedTipFont();

/// Shrinks the shared tool tip to nothing, so that it does not show beside one of ours. The flags are further SWP_
/// ones.
void CollapseSharedToolTip(UINT flags = 0);

/// Fills what is to be painted with the system's tool-tip colour.
void FillTipBackground(CDC& dc);

/// While it lives, text is drawn in a font and a colour, without a background.
class [[nodiscard]] CTipTextStyle
{
public:
    CTipTextStyle(CDC& dc, HFONT font, COLORREF colour = ::GetSysColor(COLOR_INFOTEXT));

private:
    CSavedDC m_saved;
    CSelection m_font;
};

/// Creates a hidden, bordered pop-up without size, of a class that paints nothing by itself.
bool CreateTextTipWindow(CWnd& tip, const wchar_t* title, CWnd* owner);

/// Hides a top-most tip and returns it to its owner's band of the z-order.
void HideBehindOwner(CWnd& tip, HWND owner);

/// The room between a tip's outer edge and its text: the border and a margin.
CSize TextInset(int margin);

/// The screen rectangle of a tip around a text: a little right of and below the point, but not past the right or
/// bottom edge of the screen.
CRect PlaceTextTip(CPoint point, CSize text, int margin);
