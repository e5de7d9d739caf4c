#include "resources/drop/TeskDropButton.h"

#include "frame/Trace.h"
#include "frame/helpers/OwnerChain.h"
#include "frame/helpers/Pixels.h"
#include "framework/DrawingManager.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "framework/bars/PaneFrameWnd.h"
#include "gdi/Convert.h"
#include "gdi/Convolve.h"
#include "gdi/QDeviceContext.h"

#include <algorithm>

namespace
{
/// The white paper of a preview, inside the client area: clear of the arrow on the right.
struct SMargins
{
    int left, top, right, bottom;
};
constexpr SMargins kPreviewMargin{2, 2, 11, 3};
/// Between the paper's edge and the picture.
constexpr int kPreviewPadding = 2;
/// The caption keeps clear of the arrow.
constexpr int kArrowRoom = 10;
/// A picture shrunk to this scale or less is sharpened, unless it comes out lower than kSharpenMinHeight.
constexpr double kSharpenBelowScale = 0.5;
constexpr int kSharpenMinHeight = 3;
/// Differences smaller than this fraction of full scale are not sharpened.
constexpr double kSharpenThreshold = 0.05;

CTeskDropButton::SFrameColours ReadFrameColours()
{
    return {::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DLIGHT), ::GetSysColor(COLOR_3DFACE),
            ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DDKSHADOW)};
}

CTeskDropButton::SFrameColours& FrameColours()
{
    static CTeskDropButton::SFrameColours colours = ReadFrameColours();
    return colours;
}

/// The first window up from this one that is not a child: the dialog or frame whose default button Enter presses.
CWnd* TopLevelAncestor(const CWnd& window)
{
    HWND ancestor = ::GetParent(window);
    while (ancestor && (::GetWindowLong(ancestor, GWL_STYLE) & WS_CHILD))
        ancestor = ::GetParent(ancestor);
    return CWnd::FromHandle(ancestor);
}
} // namespace

IMPLEMENT_DYNCREATE(CTeskDropButton, CMFCButton)

BEGIN_MESSAGE_MAP(CTeskDropButton, CMFCButton)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_ENABLE()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_HIDE_DROP_DLG, &CTeskDropButton::OnHideDropDlg)
END_MESSAGE_MAP()

CTeskDropButton::CTeskDropButton() : CTeskDropButton(0) {}

CTeskDropButton::CTeskDropButton(UINT templateId) : m_templateId(templateId)
{
    m_nFlatStyle = BUTTONSTYLE_NOBORDERS;
    m_bTransparent = true;
    m_bDrawFocus = false;
    m_bWinXPTheme = false;
    FrameColours() = ReadFrameColours();
}

CTeskDropButton::~CTeskDropButton()
{
    // While the whole object is there, so that OnDestroy takes the dialog's window with it.
    if (GetSafeHwnd())
        DestroyWindow();
}

const CTeskDropButton::SFrameColours& CTeskDropButton::GetFrameColours()
{
    return FrameColours();
}

void CTeskDropButton::SetDropDialog(CTeskDropDialog* dialog)
{
    m_dialogWatch.reset();
    m_dropDialog = dialog;
    if (!dialog)
        return;
    m_dialogWatch = std::make_unique<CWindowWatch>(*dialog);
    dialog->SetOwner(this);
}

CTeskDropDialog* CTeskDropButton::GetDropDialog() const
{
    return m_dialogWatch && !m_dialogWatch->IsObjectDeleted() ? m_dropDialog : nullptr;
}

void CTeskDropButton::SetDropDialogDefaultLocation(UINT location)
{
    if (CTeskDropDialog* dialog = GetDropDialog())
        dialog->SetDefaultLoc(location);
}

bool CTeskDropButton::HasDialogWindow() const
{
    const CTeskDropDialog* dialog = GetDropDialog();
    return dialog && ::IsWindow(dialog->GetSafeHwnd());
}

bool CTeskDropButton::IsDialogVisible() const
{
    return HasDialogWindow() && m_dropDialog->IsWindowVisible();
}

bool CTeskDropButton::IsFocusInDialog(HWND focus) const
{
    return focus && HasDialogWindow() && IsWindowInOwnerChain(*m_dropDialog, focus);
}

void CTeskDropButton::CreateDropDialog()
{
    if (GetDropDialog() || m_templateId == 0)
        return;
    m_ownDialog = std::make_unique<CTeskDropDialog>();
    SetDropDialog(m_ownDialog.get());
    CString section;
    section.Format(L"TeskDropDialog-%d", m_templateId);
    // The button passes as the parent, which makes its top-level window the pop-up's owner. It is the owner that
    // hears from the dialog, not its parent: a pop-up inside the button would be clipped to it.
    if (!m_dropDialog->Create(m_templateId, this, section, 0, 0, false))
        RTRACE(kTraceInfo, L"CTeskDropButton::CreateDropDialog").Trace(L"Failed to create drop dialog\n");
    if (m_nFlatStyle == BUTTONSTYLE_FLAT)
        m_dropDialog->SetMenuStyleBorders(true);
}

void CTeskDropButton::PreSubclassWindow()
{
    CMFCButton::PreSubclassWindow();
    CreateDropDialog();
}

int CTeskDropButton::OnCreate(CREATESTRUCT*)
{
    if (Default() == -1)
        return -1;
    CreateDropDialog();
    return 0;
}

void CTeskDropButton::OnDestroy()
{
    if (HasDialogWindow())
        m_dropDialog->DestroyWindow();
    Default();
}

void CTeskDropButton::OnSysColorChange()
{
    FrameColours() = ReadFrameColours();
    afxGlobalData.UpdateSysColors();
    Default();
}

void CTeskDropButton::ToggleDialog()
{
    if (!HasDialogWindow())
        return;
    if (m_dropDialog->IsWindowVisible())
    {
        if (m_dropDialog->IsLocked())
            m_dropDialog->LockOverride(1);
        PostMessage(WM_HIDE_DROP_DLG, 0, 0);
        return;
    }
    m_dropDialog->ShowWindow(SW_SHOW);
    Invalidate();
}

void CTeskDropButton::HideDialog()
{
    OnHideDropDlg(1, 0);
}

LRESULT CTeskDropButton::OnHideDropDlg(WPARAM fromDialog, LPARAM)
{
    const HWND focus = ::GetFocus();
    if (fromDialog && focus == m_hWnd)
        return 0;
    if (!IsDialogVisible() || m_lButtonDown)
        return 0;
    m_dropDialog->ShowWindow(SW_HIDE);
    Invalidate();
    if (IsFocusInDialog(focus))
        SetFocus();
    return 0;
}

void CTeskDropButton::OnLButtonDown(UINT, CPoint)
{
    if (IsDialogVisible())
        m_dropDialog->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_lButtonDown = true;
    Default();
}

void CTeskDropButton::OnLButtonUp(UINT, CPoint)
{
    // The release clicks the button, and its parent may destroy it on hearing so.
    const CWindowWatch watch(*this);
    Default();
    if (watch.IsGone())
        return;
    if (m_bPushed || m_lButtonDown)
        ToggleDialog();
    else if (IsDialogVisible())
        ::SetActiveWindow(*m_dropDialog);
    m_lButtonDown = false;
}

void CTeskDropButton::OnMouseMove(UINT flags, CPoint point)
{
    // A preview is no caption to light up under the mouse.
    if (m_previewMode && m_nFlatStyle != BUTTONSTYLE_FLAT)
        Default();
    else
        CMFCButton::OnMouseMove(flags, point);
}

void CTeskDropButton::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_SPACE || key == VK_F4)
        ToggleDialog();
    else
        Default();
}

BOOL CTeskDropButton::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || message->wParam != VK_RETURN)
        return CMFCButton::PreTranslateMessage(message);
    // Enter never presses the drop button: it goes to the default button of the window around it.
    if (CWnd* top = TopLevelAncestor(*this))
    {
        const auto answer = static_cast<DWORD>(top->SendMessage(DM_GETDEFID));
        if (HIWORD(answer) == DC_HASDEFID)
            top->SendMessage(WM_COMMAND, LOWORD(answer), 0);
    }
    return TRUE;
}

void CTeskDropButton::OnEnable(BOOL enabled)
{
    Default();
    if (!enabled)
        PostMessage(WM_HIDE_DROP_DLG, 0, 0);
    else if (HasDialogWindow() && m_dropDialog->IsLocked())
        m_dropDialog->ShowWindow(SW_SHOWNA);
}

void CTeskDropButton::OnKillFocus(CWnd* next)
{
    Default();
    const HWND focus = ::GetFocus();
    if (HasDialogWindow())
    {
        // Showing the dialog activates it, which takes the focus into it: that is no reason to close it, or Space
        // and F4 would open a dialog that closes at once.
        if (m_dropDialog->IsWindowVisible() && !m_lButtonDown && !IsFocusInDialog(HandleOf(next)))
        {
            m_dropDialog->ShowWindow(SW_HIDE);
            Invalidate();
            if (next && IsFocusInDialog(focus))
                next->SetFocus();
        }
    }
    m_lButtonDown = false;
}

void CTeskDropButton::DrawItem(DRAWITEMSTRUCT* item)
{
    if (!item || item->CtlType != ODT_BUTTON)
        AfxThrowInvalidArgException();
    CDC target(item->hDC);
    CMemDC buffer(target, item->rcItem);
    CDC& dc = buffer.GetDC();
    m_bPushed = (item->itemState & ODS_SELECTED) != 0;
    CRect rect = item->rcItem;
    OnFillBackground(&dc, rect);
    OnDrawBorder(&dc, rect, item->itemState);
    OnDraw(&dc, rect, item->itemState);
    if ((item->itemState & ODS_FOCUS) && m_bDrawFocus)
        OnDrawFocusRect(&dc, rect);
}

void CTeskDropButton::OnFillBackground(CDC* dc, const CRect& client)
{
    if (IsDialogVisible())
        dc->FillRect(client, afxGlobalData.brBtnFace);
    else
        CMFCButton::OnFillBackground(dc, client);
}

void CTeskDropButton::OnDrawBorder(CDC* dc, CRect& client, UINT state)
{
    if (!IsDialogVisible())
    {
        CMFCButton::OnDrawBorder(dc, client, state);
        return;
    }
    // Raised while the dialog is open, as the face of a pressed-out piece that the dialog hangs from.
    dc->Draw3dRect(client, afxGlobalData.clrBtnHilite, afxGlobalData.clrBtnDkShadow);
    client.DeflateRect(1, 1);
    dc->Draw3dRect(client, afxGlobalData.clrBtnLight, afxGlobalData.clrBtnShadow);
    client.DeflateRect(1, 1);
}

void CTeskDropButton::OnDraw(CDC* dc, const CRect& inside, UINT state)
{
    DrawArrow(*dc, inside, state);
    if (m_previewMode)
        DrawPreview(*dc);
    else
        CMFCButton::OnDraw(dc, inside, state);
    if (m_clearContainer && m_clearContainer->GetSafeHwnd())
    {
        CRect clip = dc->GetClipBox();
        MapWindowPoints(m_clearContainer, &clip);
        m_clearContainer->InvalidateRect(&clip, TRUE);
    }
}

void CTeskDropButton::DrawArrow(CDC& dc, const CRect& inside, UINT state) const
{
    const CSize arrow = CMenuImages::Size();
    CRect cell(inside.right - arrow.cx, inside.top, inside.right, inside.bottom);
    if (m_bPushed)
        cell.left += 1;
    const CPoint at(cell.left + (cell.Width() - arrow.cx) / 2, cell.top + (cell.Height() - arrow.cy) / 2);
    CMenuImages::Draw(&dc, CMenuImages::IdArrowDown, at,
                      state & ODS_DISABLED ? CMenuImages::ImageGray : CMenuImages::ImageBlack);
}

void CTeskDropButton::DrawPreview(CDC& dc) const
{
    CRect paper = GetClientRect();
    paper.left += kPreviewMargin.left;
    paper.top += kPreviewMargin.top;
    paper.right -= kPreviewMargin.right;
    paper.bottom -= kPreviewMargin.bottom;
    CQDeviceContext managed(dc);
    COLORREF white = kWhite;
    managed.ProcessColors({&white, 1});
    dc.FillSolidRect(paper, white);
    if (!m_previewImage.IsAttached())
        return;
    CRect room = paper;
    room.DeflateRect(kPreviewPadding, kPreviewPadding);
    const CSize size = m_previewImage.GetSize();
    // Centred where the picture is smaller than the room.
    const CSize offset(size.cx < room.Width() ? (room.Width() - size.cx + 1) / 2 : 0,
                       size.cy < room.Height() ? (room.Height() - size.cy + 1) / 2 : 0);
    const CRect drawn(room.TopLeft() + offset, size);
    managed.DrawImage(m_previewImage, &drawn).Ignore();
}

void CTeskDropButton::OnDrawText(CDC* dc, const CRect& rect, const CString& text, UINT format, UINT state)
{
    const CWnd* parent = GetParent();
    const auto font = dc->SelectObject(parent ? parent->GetFont() : nullptr);
    CRect room = rect;
    room.right -= kArrowRoom;
    if ((state & ODS_DISABLED) && m_bGrayDisabled)
    {
        // Engraved: a highlight under the grey text.
        CRect shadow = room + CSize(1, 1);
        dc->SetTextColor(::GetSysColor(COLOR_3DHILIGHT));
        dc->DrawText(text, &shadow, format);
        dc->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    }
    dc->DrawText(text, &room, format);
}

void CTeskDropButton::GetPreviewImageRect(CRect& rect)
{
    rect = GetClientRect();
    rect.right -= kPreviewMargin.left + kPreviewMargin.right + kPreviewPadding * 2;
    rect.bottom -= kPreviewMargin.top + kPreviewMargin.bottom + kPreviewPadding * 2;
}

void CTeskDropButton::SetPreviewImage(CRowIterator* picture, bool hideDialog)
{
    if (!picture)
        return;
    CRect target;
    GetPreviewImageRect(target);
    const CSize size = picture->GetSize();
    if (size.cx <= target.Width() && size.cy <= target.Height())
        m_previewImage.Copy(*picture);
    else if (!ShrinkIntoPreview(*picture, target.Size()))
        return;
    m_previewMode = 1;
    if (hideDialog && IsDialogVisible() && !m_dropDialog->IsLocked())
        m_dropDialog->ShowWindow(SW_HIDE);
    if (GetSafeHwnd())
        Invalidate();
}

bool CTeskDropButton::ShrinkIntoPreview(const CRowIterator& picture, CSize target)
{
    const CSize size = picture.GetSize();
    const double scale = std::min(static_cast<double>(target.cx) / size.cx, static_cast<double>(target.cy) / size.cy);
    const int width = std::max(1, static_cast<int>(size.cx * scale));
    const int height = std::max(1, static_cast<int>(size.cy * scale));
    m_previewImage.Detach();
    LinearResample(nullptr, picture, m_previewImage, width, height);
    if (scale > kSharpenBelowScale || height < kSharpenMinHeight)
        return true;

    // Shrinking that far softens the picture: sharpen it again.
    const CRowIterator resampled = m_previewImage;
    m_previewImage.Detach();
    const int* weights = nullptr;
    int columns = 0, rows = 0, centreX = 0, centreY = 0, divisor = 0, bias = 0;
    if (!QGDI_ConvolveMatrixGetMatrix(kConvolveSharpenAfterShrink, &weights, &columns, &rows, &centreX, &centreY,
                                      &divisor, &bias))
        return false;
    const CIoConvolveMatrix sharpen(weights, columns, rows, centreX, centreY, divisor, bias, kConvolveEdgeRepeat,
                                    kConvolveColour | kConvolveGrey, kSharpenThreshold);
    return sharpen.Apply(resampled, m_previewImage).Succeeded();
}
