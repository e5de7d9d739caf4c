#pragma once

#include "framework/DeviceContext.h"

/// Colour effects on a borrowed device context.
class VELA_PLATFORM_API CDrawingManager
{
public:
    explicit CDrawingManager(CDC& dc) : m_dc(dc) {}

    /// A mixture that is `percent` of the first colour and for the rest the second.
    static COLORREF PixelAlpha(COLORREF over, COLORREF under, int percent);

    /// With horizontal bands the colour runs from the bottom row to the top one, else from left to right.
    void FillGradient(const CRect& rect, COLORREF start, COLORREF finish, BOOL horizontalBands = TRUE);
    /// Turns the pixels of the rectangle grey, lightened by `percent` towards the disabled colour (the face colour
    /// for -1; -1 as percent means 50). Pixels of the transparent colour stay. False when the pixels could not be
    /// read.
    BOOL GrayRect(CRect rect, int percent = -1, COLORREF transparent = CLR_NONE, COLORREF disabled = CLR_NONE);
    /// A thin line, both ends included.
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF colour);

private:
    CDC& m_dc;
};

/// Drawing that several kinds of window share, and the system colours that the framework's drawn controls paint in,
/// with brushes of them. UpdateSysColors reads the colours again after a change of the system's colours.
struct VELA_PLATFORM_API AFX_GLOBAL_DATA
{
    AFX_GLOBAL_DATA() { UpdateSysColors(); }

    /// Has a window's parent draw what lies behind the window, or behind a part of its client area.
    static BOOL DrawParentBackground(CWnd* window, CDC* dc, const RECT* part = nullptr);

    void UpdateSysColors();

    COLORREF clrBtnFace = 0;
    COLORREF clrBtnShadow = 0;
    COLORREF clrBtnHilite = 0;
    COLORREF clrBtnText = 0;
    COLORREF clrBtnDkShadow = 0;
    COLORREF clrBtnLight = 0;
    COLORREF clrWindow = 0;
    COLORREF clrWindowText = 0;
    COLORREF clrGrayedText = 0;

    CBrush brBtnFace;
    CBrush brWindow;
};

/// The one set, made on first use on the user-interface thread.
VELA_PLATFORM_API AFX_GLOBAL_DATA& GetGlobalData();
#define afxGlobalData (GetGlobalData())
