#pragma once

#include "framework/Gdi.h"
#include "framework/VisualManager.h"
#include "xui/PanelSkin.h"

enum class ESkinKind
{
    Dialog = 6,
};

/// A state flag of DrawCaptionButton: the button is held down.
inline constexpr UINT kCaptionButtonPressed = 0x20000;

class CXCachedImage;

/// Knows which windows are skinned, and draws the skin's bars, dividers and rebars.
class VELA_PLATFORM_API CXUIVisualManager : public CMFCVisualManager
{
    DECLARE_DYNAMIC(CXUIVisualManager)

public:
    /// Never null.
    static CXUIVisualManager* GetInstance();

    /// Skins a window of the calling thread, and everything inside it, for the rest of its life. Its background and
    /// its labels take the skin's colours, unless the window or the control chooses a brush of its own.
    void SkinWindow(HWND window, ESkinKind kind = ESkinKind::Dialog);
    /// True for a window that was given to SkinWindow, and for the child windows inside one.
    bool IsWindowSkinned(HWND window) const;
    /// The background of skinned dialogs. Borrowed.
    HBRUSH GetDialogBrush() const { return m_face; }
    /// The background of a skinned dialog, as the window paints it into a device context. Borrowed.
    HBRUSH GetDlgBackgroundBrush(const CWnd*, const CDC*) const { return m_face; }
    /// The background of skinned fields and lists. Borrowed.
    HBRUSH GetFieldBrush() const { return m_field; }

    CSize GetCaptionButtonExtraBorder() const override;
    COLORREF GetToolbarButtonTextColor(CMFCToolBarButton* button, AFX_BUTTON_STATE state) override;
    void OnFillBarBackground(CDC* dc, CWnd* bar, CRect barRect, CRect clip, BOOL nonClientArea = FALSE) override;
    void OnFillButtonInterior(CDC* dc, CRect rect, AFX_BUTTON_STATE state) override;
    void OnDrawPaneBorder(CDC* dc, CRect rect) override;
    COLORREF OnFillMiniFrameCaption(CDC* dc, CRect rect) override;
    void OnDrawPaneDivider(CDC* dc, CWnd* divider, CRect rect, BOOL autoHideMode) override;
    void OnDrawSpinButton(CDC* dc, CRect rect, bool pointsUp, AFX_BUTTON_STATE state, bool enabled) override;

    /// Paints the zone of a splitter's bar that closes and restores the second pane, with an arrow that shows which
    /// way a click moves the bar.
    void OnDrawSplitterShortcut(CDC* dc, CRect rect, BOOL highlighted, BOOL closed);

    // A rebar that is not skinned is left alone, with the result false.
    bool OnEraseReBarBackground(CDC* dc, CWnd* rebar);
    /// Follows the erasing, whoever did it: rules off the bands.
    void OnReBarBackgroundDone(CDC* dc, CWnd* rebar);
    bool OnPaintReBar(CDC* dc, CWnd* rebar);

    /// The command panel's look; see VCommandPanelSkin.
    int GetCommandPanelWidth() { return m_panelSkin->GetCommandPanelWidth(); }
    void DrawCommandPanelBackground(CPoint screenOrigin, CXCachedImage* image, CRect outer, CRect inner, bool measure)
    {
        m_panelSkin->DrawCommandPanelBackground(screenOrigin, image, outer, inner, measure);
    }
    void DrawMessageCenterFrame(CXCachedImage* image, CRect window, CRect client, bool active)
    {
        m_panelSkin->DrawMessageCenterFrame(image, window, client, active);
    }
    CRect DrawMessageCenterTab(CXCachedImage* image, CRect rect, const wchar_t* title, bool open, bool measure)
    {
        return m_panelSkin->DrawMessageCenterTab(image, rect, title, open, measure);
    }
    CRect DrawOutlookTab(CXCachedImage* image, CXToolbarImage* icon, CXToolbarImage* background, CRect rect,
                         const wchar_t* title, const wchar_t* subtitle, bool hot, bool measure, bool withHelpButton)
    {
        return m_panelSkin->DrawOutlookTab(image, icon, background, rect, title, subtitle, hot, measure,
                                           withHelpButton);
    }
    CRect DrawPageButton(CXCachedImage* image, CRect rect, CXToolbarImage* icon, CXToolbarImage* rightIcon,
                         const wchar_t* title, bool highlighted, bool enabled, bool measure)
    {
        return m_panelSkin->DrawPageButton(image, rect, icon, rightIcon, title, highlighted, enabled, measure);
    }
    CRect DrawIconButton(CXCachedImage* image, CRect rect, CXToolbarImage* icon, bool highlighted, bool enabled,
                         bool measure)
    {
        return m_panelSkin->DrawIconButton(image, rect, icon, highlighted, enabled, measure);
    }
    CRect DrawSeparator(CXCachedImage* image, CRect rect, const wchar_t* title, bool open, bool measure)
    {
        return m_panelSkin->DrawSeparator(image, rect, title, open, measure);
    }
    /// The caption buttons of a window that draws its own frame: the rectangle of the button of a system command
    /// (SC_CLOSE, SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE), with its top-left corner at the area's.
    void MeasureCaptionButton(UINT command, CRect area, CRect& button) const;
    /// The frame and the caption band above the client rectangle, with the title, into an image of the window.
    void DrawCaption(CXCachedImage* image, CRect window, CRect client, bool active, const wchar_t* title) const;
    /// A caption button into the frame's image; `state` may hold kCaptionButtonPressed.
    void DrawCaptionButton(CXCachedImage* image, CRect rect, UINT command, UINT state, bool hot) const;

    /// Puts another look in place of the skin's own, which null brings back. The skin is borrowed and must stay
    /// until it is replaced. Returns the one that was in use.
    VCommandPanelSkin* SetCommandPanelSkin(VCommandPanelSkin* skin);

private:
    CXUIVisualManager();

    CBrush m_face;
    CBrush m_field;
    CXUIPanelSkin m_ownPanelSkin;
    VCommandPanelSkin* m_panelSkin = &m_ownPanelSkin;
};
