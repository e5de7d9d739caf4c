// The caption bar that the skinned effect dialog draws itself: the frame, the title and three caption buttons.
#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"

#include <memory>

class CXCachedImage;

/// Hit codes of the caption buttons, the dialog's answers to WM_NCHITTEST over them.
namespace caption_hit
{
inline constexpr int kClose = 100;
inline constexpr int kMaximise = 101;
inline constexpr int kMinimise = 102;
/// Any other point: the dialog answers with the default hit test.
inline constexpr int kElsewhere = 1000;

constexpr bool IsButton(int hit)
{
    return hit == kClose || hit == kMaximise || hit == kMinimise;
}
} // namespace caption_hit

/// Lays out and paints the caption of its owner, answers hit tests over the caption buttons and turns a completed
/// click into the button's system command. The owner forwards its non-client messages to it.
class CDWZPNonclientHandler
{
public:
    /// The owner is borrowed and outlives the handler.
    explicit CDWZPNonclientHandler(CWnd* owner);
    virtual ~CDWZPNonclientHandler();
    CDWZPNonclientHandler(const CDWZPNonclientHandler&) = delete;
    CDWZPNonclientHandler& operator=(const CDWZPNonclientHandler&) = delete;

    /// Places the three buttons at the top right of the window. E_FAIL, with nothing changed, when the skin's visual
    /// manager is not the one in use.
    HRESULT RecalcButtons();
    /// 100, 101 or 102 over a button, else 1000.
    int HitTest(CPoint screenPoint);
    /// After the default computation: makes room for the caption band.
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    /// How much deeper the caption band is while the owner is maximised, by the frame that the screen's edge hides;
    /// 0 while it is not.
    int MaximisedCaptionInset() const;
    void OnNcLButtonDown(UINT hit, CPoint point);
    void OnNcLButtonUp(UINT hit, CPoint point);
    void OnNcMouseMove(UINT hit, CPoint point);
    LRESULT OnNcMouseLeave(WPARAM wParam, LPARAM lParam);
    void OnNcPaint();

    int GetPressedHit() const { return m_nPressedHit; }
    int GetHoverHit() const { return m_nHoverHit; }
    /// In window coordinates, with the window's top-left corner at 0, 0.
    CRect GetCloseRect() const { return m_rcClose; }
    CRect GetMaximiseRect() const { return m_rcMaximise; }
    CRect GetMinimiseRect() const { return m_rcMinimise; }
    /// The rectangle of the button with that hit code; empty for any other.
    CRect GetButtonRect(int hit) const;
    /// The painted frame; null until the first painting.
    const CXCachedImage* GetFrameImage() const { return m_pFrameImage.get(); }
    /// How many times the frame was drawn anew rather than copied from the image.
    int GetFrameRenderCount() const { return m_nFrameRenders; }

private:
    void RedrawFrame() const;
    /// The height that the caption band adds to the default non-client area.
    static int CaptionGrowth();
    /// True when the image cannot stand for the frame as it is to be painted now.
    bool FrameImageIsStale(CSize window, bool active, const CString& title, bool over) const;
    void RenderFrame(CDC& dc, const CRect& window, const CRect& client, bool active, const CString& title, int hit);

    int m_nPressedHit = 0;
    int m_nHoverHit = 0;
    CWnd* m_pOwner;
    CRect m_rcClose;
    CRect m_rcMaximise;
    CRect m_rcMinimise;
    bool m_bOverButton = false;
    std::unique_ptr<CXCachedImage> m_pFrameImage;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    /// What the image shows besides its size: a new title or activation makes it stale.
    bool m_bImageActive = false;
    CString m_strImageTitle;
    int m_nFrameRenders = 0;
};
