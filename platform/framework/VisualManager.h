#pragma once

#include "framework/Geometry.h"
#include "framework/Object.h"

class CDC;
class CMFCToolBarButton;
class CWnd;

/// Draws the framework's bars and dividers. The skin implements it.
class VELA_PLATFORM_API CMFCVisualManager : public CObject
{
    DECLARE_DYNAMIC(CMFCVisualManager)

public:
    enum AFX_BUTTON_STATE
    {
        ButtonsIsRegular,
        ButtonsIsPressed,
        ButtonsIsHighlighted,
    };

    /// The skin's manager; never null.
    static CMFCVisualManager* GetInstance();

    /// The room around the sign of a floating bar's caption button, on each side.
    virtual CSize GetCaptionButtonExtraBorder() const = 0;
    virtual COLORREF GetToolbarButtonTextColor(CMFCToolBarButton* button, AFX_BUTTON_STATE state) = 0;
    /// Paints the part of a bar's background that lies in `clip`; an empty `clip` means all of it.
    virtual void OnFillBarBackground(CDC* dc, CWnd* bar, CRect barRect, CRect clip, BOOL nonClientArea = FALSE) = 0;
    /// Paints behind a tool-bar button that is highlighted or pressed.
    virtual void OnFillButtonInterior(CDC* dc, CRect rect, AFX_BUTTON_STATE state) = 0;
    /// Paints the outermost pixels of a docked bar's window.
    virtual void OnDrawPaneBorder(CDC* dc, CRect rect) = 0;
    /// Paints behind the caption of a floating bar, and returns the colour to write on it with.
    virtual COLORREF OnFillMiniFrameCaption(CDC* dc, CRect rect) = 0;
    /// Paints the bar between two panes, upright or lying as its rectangle is. The divider may be null.
    virtual void OnDrawPaneDivider(CDC* dc, CWnd* divider, CRect rect, BOOL autoHideMode) = 0;
    /// Paints one half of an upright spin button.
    virtual void OnDrawSpinButton(CDC* dc, CRect rect, bool pointsUp, AFX_BUTTON_STATE state, bool enabled) = 0;
    /// Draws a caption button, such as SC_CLOSE, in the rectangle. By default the system's own.
    virtual void OnDrawCaptionButton(CDC* dc, CRect rect, UINT command, bool pressed, bool highlighted);
    /// Whether buttons that ask for it are drawn with the system's theme. Not by default.
    virtual BOOL IsWindowsThemingSupported() const { return FALSE; }
    /// Draws the frame of a combo box's field, and answers TRUE; FALSE leaves it to the caller, as by default.
    virtual BOOL OnDrawComboBorder(CDC* /*dc*/, CRect /*rect*/, BOOL /*disabled*/, BOOL /*dropped*/,
                                   BOOL /*highlighted*/)
    {
        return FALSE;
    }
    /// Draws a combo box's drop button, and answers TRUE; FALSE leaves it to the caller, as by default.
    virtual BOOL OnDrawComboDropButton(CDC* /*dc*/, CRect /*rect*/, BOOL /*disabled*/, BOOL /*dropped*/,
                                       BOOL /*highlighted*/)
    {
        return FALSE;
    }
};
