/*
 * Lays out, hit-tests and paints a caption band with three buttons in the non-client area of a
 * window that it does not own. Button rectangles are computed from the window's current size on
 * each hit test and each rendering, and are kept relative to its top-left corner. Mouse messages
 * change the pressed and hover codes and ask for a repaint. Painting then compares the window with
 * the cached image, renders the image anew if it is stale, and copies it to the window. A press
 * and a release on the same button post that button's system command.
 */
#include "preview/caption/NonclientHandler.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/Screen.h"
#include "framework/DeviceContext.h"
#include "xui/CachedImage.h"
#include "xui/Metrics.h"
#include "xui/VisualManager.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace
{
/// The caption band's height, before the system's own caption and frame are taken off it.
constexpr int kCaptionBand = 46;
/// From the window's top and right edge to the close button, and between two buttons.
constexpr int kButtonInset = 7;
// Unscaled, like the inset; RecalcButtons passes both through XUIScale.
constexpr int kButtonGap = 9;

CXUIVisualManager* SkinManager()
{
    // Null while another kind of visual manager is active; layout and drawing then stop early.
    return dynamic_cast<CXUIVisualManager*>(CMFCVisualManager::GetInstance());
}

/// The border that a maximised window keeps off the screen's edge.
int MaximisedBorder(const CWnd& owner)
{
    return owner.IsZoomed() ? ::GetSystemMetrics(SM_CYFRAME) : 0;
}

/// The window's rectangle and its client rectangle, both with the window's top-left corner at 0, 0.
void WindowAndClient(const CWnd& owner, CRect& window, CRect& client)
{
    window = owner.GetWindowRect();
    client = owner.GetClientRect();
    owner.ClientToScreen(&client);
    // The client moves first, because the next line zeroes the window corner that this shift
    // needs. A window at 200, 100 with its client at 208, 146 gives a client corner of 8, 46.
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);
}

UINT MaximiseCommand(const CWnd& owner)
{
    return owner.IsZoomed() ? SC_RESTORE : SC_MAXIMIZE;
}
} // namespace

CDWZPNonclientHandler::CDWZPNonclientHandler(CWnd* owner) : m_pOwner(owner) {}

CDWZPNonclientHandler::~CDWZPNonclientHandler() = default;

int CDWZPNonclientHandler::CaptionGrowth()
{
    // With a minimum height of 39 and a frame of 4 this is 46 - 39 + 4 = 11. A minimum height
    // above 50 would turn it negative, hence the floor of 0.
    return std::max(0, kCaptionBand - ::GetSystemMetrics(SM_CYMIN) + ::GetSystemMetrics(SM_CYFRAME));
}

void CDWZPNonclientHandler::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params)
{
    if (!params)
        return;
    // rgrc[0] is the structure's first member, so this also holds when calcValidRects is FALSE and
    // the system passes a single RECT.
    params->rgrc[0].top += CaptionGrowth();
    if (calcValidRects)
        params->rgrc[0].top += MaximisedCaptionInset();
    // In a very low window the band may reach past the bottom: top 60 and bottom 50 become an
    // empty client at 50, not an inverted one.
    params->rgrc[0].top = std::min(params->rgrc[0].top, params->rgrc[0].bottom);
}

int CDWZPNonclientHandler::MaximisedCaptionInset() const
{
    return m_pOwner->IsZoomed() ? ::GetSystemMetrics(SM_CYFRAME) : 0;
}

HRESULT CDWZPNonclientHandler::RecalcButtons()
{
    const CTeskResourceManager resources(kControlsModule);
    const CXUIVisualManager* manager = SkinManager();
    if (!manager)
        return E_FAIL;
    const int border = MaximisedBorder(*m_pOwner);
    CRect window = m_pOwner->GetWindowRect();
    window.OffsetRect(-window.left, -window.top);
    const int offset = XUIScale(kButtonInset) + border;

    CRect* const buttons[] = {&m_rcClose, &m_rcMaximise, &m_rcMinimise};
    const UINT commands[] = {SC_CLOSE, SC_MAXIMIZE, SC_MINIMIZE};
    const CRect* previous = nullptr;
    for (size_t i = 0; i < std::size(buttons); ++i)
    {
        CRect& button = *buttons[i];
        manager->MeasureCaptionButton(commands[i], CRect(), button);
        // At scale 1, in a restored window 800 wide, a button measured at 0, 0 and 30 wide lands
        // at 763 to 793. The next one starts there too and is then shifted by 763 - 9 - 793 = -39,
        // to 724 to 754.
        button.OffsetRect(window.right - offset - button.Width(), window.top + offset);
        // Each further button ends a gap left of the one before it.
        if (previous)
            button.OffsetRect(previous->left - XUIScale(kButtonGap) - button.right, 0);
        previous = &button;
    }
    return S_OK;
}

// Returns what the last layout left. After a resize, a hit test or a rendering must come first for
// the result to be current.
CRect CDWZPNonclientHandler::GetButtonRect(int hit) const
{
    switch (hit)
    {
    case caption_hit::kClose:
        return m_rcClose;
    case caption_hit::kMaximise:
        return m_rcMaximise;
    case caption_hit::kMinimise:
        return m_rcMinimise;
    default:
        return {};
    }
}

int CDWZPNonclientHandler::HitTest(CPoint screenPoint)
{
    const CRect window = m_pOwner->GetWindowRect();
    const CPoint point(screenPoint.x - window.left, screenPoint.y - window.top);
    // The result is ignored: without the skin's manager the rectangles keep their last values and
    // are tested as they are.
    RecalcButtons();
    if (m_rcClose.PtInRect(point))
        return caption_hit::kClose;
    if (m_rcMaximise.PtInRect(point))
        return caption_hit::kMaximise;
    if (m_rcMinimise.PtInRect(point))
        return caption_hit::kMinimise;
    return caption_hit::kElsewhere;
}

void CDWZPNonclientHandler::RedrawFrame() const
{
    // RDW_FRAME extends the invalidation to the non-client area, and RDW_NOCHILDREN spares the
    // controls. Nothing is painted here; WM_NCPAINT follows with the next update.
    m_pOwner->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_FRAME);
}

void CDWZPNonclientHandler::OnNcLButtonDown(UINT hit, CPoint)
{
    if (!caption_hit::IsButton(static_cast<int>(hit)))
    {
        m_nPressedHit = 0;
        return;
    }
    m_nPressedHit = static_cast<int>(hit);
    RedrawFrame();
}

void CDWZPNonclientHandler::OnNcLButtonUp(UINT hit, CPoint)
{
    // Pressing close (100) and releasing over minimise (102) cancels the click. The IsButton test
    // keeps a release with hit code 0 from matching the idle value 0.
    if (static_cast<int>(hit) == m_nPressedHit && caption_hit::IsButton(m_nPressedHit))
    {
        const CTeskResourceManager resources(kHostModule);
        UINT command = SC_MINIMIZE;
        if (m_nPressedHit == caption_hit::kClose)
            command = SC_CLOSE;
        else if (m_nPressedHit == caption_hit::kMaximise)
            command = m_pOwner->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE;
        // Posted, not sent: closing could destroy the owner while the lines below still use it.
        m_pOwner->PostMessage(WM_SYSCOMMAND, command, 0);
    }
    m_nPressedHit = 0;
    RedrawFrame();
}

void CDWZPNonclientHandler::OnNcMouseMove(UINT hit, CPoint)
{
    // Onto a button or off one: the frame is painted again, so that the button under the pointer shows hot.
    const int previous = std::exchange(m_nHoverHit, static_cast<int>(hit));
    // Moving from 100 to 101 repaints; moving within one button, or between two points off the
    // buttons, does not.
    if (previous != m_nHoverHit && (caption_hit::IsButton(previous) || caption_hit::IsButton(m_nHoverHit)))
        RedrawFrame();
    // A release outside the frame brings no WM_NCLBUTTONUP here, so the press is dropped at the
    // next move with the button up.
    if (!IsPrimaryButtonDown())
        m_nPressedHit = 0;
}

LRESULT CDWZPNonclientHandler::OnNcMouseLeave(WPARAM, LPARAM)
{
    m_nHoverHit = 0;
    // Painted directly, without waiting for an update. m_bOverButton still tells of the last
    // painting, so an image with a hot button counts as stale and is replaced.
    OnNcPaint();
    return 0;
}

// Hot and pressed looks are not recorded with the image. It is therefore stale while the pointer
// is over a button, and once more at the first painting after it has left.
bool CDWZPNonclientHandler::FrameImageIsStale(CSize window, bool active, const CString& title, bool over) const
{
    // A new title or activation must show at once, even when nothing else changed.
    return !m_pFrameImage || m_pFrameImage->IsEmpty() || window != CSize(m_nImageWidth, m_nImageHeight) || over ||
           m_bOverButton || active != m_bImageActive || title != m_strImageTitle;
}

void CDWZPNonclientHandler::RenderFrame(CDC& dc, const CRect& window, const CRect& client, bool active,
                                        const CString& title, int hit)
{
    m_pFrameImage = std::make_unique<CXCachedImage>();
    m_pFrameImage->Create(&dc, window.Width(), window.Height());
    m_nImageWidth = window.Width();
    m_nImageHeight = window.Height();
    m_bImageActive = active;
    m_strImageTitle = title;
    ++m_nFrameRenders;
    CXUIVisualManager* manager = SkinManager();
    // The image already exists at this point, so OnNcPaint has something to copy even when no skin
    // draws into it.
    if (!manager)
        return;
    const CTeskResourceManager resources(kHostModule);
    RecalcButtons();
    CRect frame = window;
    frame.DeflateRect(MaximisedBorder(*m_pOwner), MaximisedBorder(*m_pOwner));
    manager->DrawCaption(m_pFrameImage.get(), frame, client, active, title);
    const struct
    {
        const CRect& rect;
        UINT command;
        int hit;
    } buttons[] = {{m_rcClose, SC_CLOSE, caption_hit::kClose},
                   {m_rcMaximise, MaximiseCommand(*m_pOwner), caption_hit::kMaximise},
                   {m_rcMinimise, SC_MINIMIZE, caption_hit::kMinimise}};
    for (const auto& button : buttons)
    {
        const UINT state = m_nPressedHit == button.hit ? kCaptionButtonPressed : 0;
        // While one button is held, the others do not light up: with 100 pressed and the pointer
        // over 101, neither is hot.
        const bool hot = hit == button.hit && (m_nPressedHit == 0 || m_nPressedHit == button.hit);
        manager->DrawCaptionButton(m_pFrameImage.get(), button.rect, button.command, state, hot);
    }
}

void CDWZPNonclientHandler::OnNcPaint()
{
    CWindowDC dc(m_pOwner);
    CRect window, client;
    WindowAndClient(*m_pOwner, window, client);
    // GetActiveWindow looks at the calling thread only, so the caption also shows as active while
    // another window of this thread is.
    const bool active = ::GetActiveWindow() != nullptr;
    const DWORD position = ::GetMessagePos();
    // Asks the owner rather than HitTest, so that the owner's own answer decides. The point is the
    // pointer's position at the last message taken from the queue.
    const int hit = static_cast<int>(
        m_pOwner->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(GET_X_LPARAM(position), GET_Y_LPARAM(position))));
    const bool over = caption_hit::IsButton(hit);
    const CString title = m_pOwner->GetWindowText();
    if (FrameImageIsStale(window.Size(), active, title, over))
        RenderFrame(dc, window, client, active, title, hit);
    // Set only after the staleness test, which needs the value of the previous painting.
    m_bOverButton = over;
    m_pFrameImage->DrawCachedImage(&dc, window, client);
}
