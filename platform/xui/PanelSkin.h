// The look of the command panel: its backgrounds, tabs, buttons and section headers.
#pragma once

#include "framework/Api.h"
#include "framework/Geometry.h"

class CXCachedImage;
class CXToolbarImage;

/// Draws the pieces of the command panel into its off-screen images. Each drawing operation returns the rectangle
/// that the piece takes: its width is the given one, and its height the piece's own. In a measuring pass it only
/// returns the rectangle and draws nothing. The panel relies on the heights and, for tabs, on the alpha of the pixels
/// left in the image: a tab is hit only where its picture is opaque.
class VELA_PLATFORM_API VCommandPanelSkin
{
public:
    virtual ~VCommandPanelSkin() = default;

    /// The panel's standard width.
    virtual int GetCommandPanelWidth() = 0;
    /// Fills the outer rectangle but the inner one; `screenOrigin` is where the image's top-left lies on the screen.
    virtual void DrawCommandPanelBackground(CPoint screenOrigin, CXCachedImage* image, CRect outer, CRect inner,
                                            bool measure) = 0;
    virtual void DrawMessageCenterFrame(CXCachedImage* image, CRect window, CRect client, bool active) = 0;
    virtual CRect DrawMessageCenterTab(CXCachedImage* image, CRect rect, const wchar_t* title, bool open,
                                       bool measure) = 0;
    /// `background` is the tab's own picture, stretched over the tab. A help button leaves room at the right.
    virtual CRect DrawOutlookTab(CXCachedImage* image, CXToolbarImage* icon, CXToolbarImage* background, CRect rect,
                                 const wchar_t* title, const wchar_t* subtitle, bool hot, bool measure,
                                 bool withHelpButton) = 0;
    virtual CRect DrawPageButton(CXCachedImage* image, CRect rect, CXToolbarImage* icon, CXToolbarImage* rightIcon,
                                 const wchar_t* title, bool highlighted, bool enabled, bool measure) = 0;
    virtual CRect DrawIconButton(CXCachedImage* image, CRect rect, CXToolbarImage* icon, bool highlighted, bool enabled,
                                 bool measure) = 0;
    virtual CRect DrawSeparator(CXCachedImage* image, CRect rect, const wchar_t* title, bool open, bool measure) = 0;
};

/// The skin's own look of the panel. Sizes are in pixels at 96 dpi, scaled for the screen.
class VELA_PLATFORM_API CXUIPanelSkin : public VCommandPanelSkin
{
public:
    /// How far each tab reaches over the one before it; its picture is clear there.
    static constexpr int kTabOverlap = 18;

    int GetCommandPanelWidth() override;
    void DrawCommandPanelBackground(CPoint screenOrigin, CXCachedImage* image, CRect outer, CRect inner,
                                    bool measure) override;
    void DrawMessageCenterFrame(CXCachedImage* image, CRect window, CRect client, bool active) override;
    CRect DrawMessageCenterTab(CXCachedImage* image, CRect rect, const wchar_t* title, bool open,
                               bool measure) override;
    CRect DrawOutlookTab(CXCachedImage* image, CXToolbarImage* icon, CXToolbarImage* background, CRect rect,
                         const wchar_t* title, const wchar_t* subtitle, bool hot, bool measure,
                         bool withHelpButton) override;
    CRect DrawPageButton(CXCachedImage* image, CRect rect, CXToolbarImage* icon, CXToolbarImage* rightIcon,
                         const wchar_t* title, bool highlighted, bool enabled, bool measure) override;
    CRect DrawIconButton(CXCachedImage* image, CRect rect, CXToolbarImage* icon, bool highlighted, bool enabled,
                         bool measure) override;
    CRect DrawSeparator(CXCachedImage* image, CRect rect, const wchar_t* title, bool open, bool measure) override;
};
