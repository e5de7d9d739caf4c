#include "preview/locator/LocatorDlg.h"

#include "frame/DragLoop.h"
#include "frame/helpers/Numbers.h"
#include "frame/helpers/Pixels.h"
#include "frame/helpers/Screen.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "gdi/Convert.h"
#include "gdi/Pixels.h"
#include "gdi/canvas/QDC.h"
#include "preview/PreviewChecker.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/locator/LocatorGeometry.h"

#include <vector>

namespace
{
constexpr COLORREF kFrameColour = RGB(0x80, 0x80, 0x80);
/// The rings around the annotation points.
constexpr COLORREF kAnnotationRing = kBlack;
constexpr size_t kReservedPoints = 10;
/// The locator's squares are one size step smaller than the panes'.
constexpr int kCheckerStepsSmaller = 1;
/// An annotation point: a black ring of that radius and pen, white inside, round a small black dot.
constexpr int kRingRadius = 6;
constexpr int kDotRadius = 2;
constexpr int kRingPen = 2;
constexpr int kOpaqueAlpha = 255;

/// Whether the left button is down as the message being handled found it.
bool IsLeftButtonDown()
{
    constexpr SHORT kDown = static_cast<SHORT>(0x8000);
    return (::GetKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & kDown) != 0;
}

/// The picture with a mask of its size as its transparency; the picture as it is when there is no memory for that.
CRowIterator WithMask(const CRowIterator& picture, const CRowIterator& mask)
{
    CRowIterator masked;
    const int width = picture.GetWidth();
    if (masked.Create(width, picture.GetHeight(), EQPixelFormat::Rgba32).Failed())
        return picture;
    std::vector<SRgba8> colours(width), coverage(width);
    for (int y = 0; y < picture.GetHeight(); ++y)
    {
        ReadPixels(picture, 0, y, colours);
        ReadPixels(mask, 0, y, coverage);
        for (int x = 0; x < width; ++x)
            colours[x].alpha = static_cast<BYTE>(colours[x].alpha * coverage[x].red / kOpaqueAlpha);
        WritePixels(masked, 0, y, colours);
    }
    return masked;
}

/// The press that opens the locator: the button lets go of the mouse at once, shows itself released, and has its
/// parent, an effect dialog, run the locator. The button's usual press never runs, so it never clicks.
void OpenLocator(CMFCButton& button)
{
    if (::GetCapture() == button.GetSafeHwnd())
        ::ReleaseCapture();
    button.SendMessage(BM_SETSTATE, FALSE);
    button.UpdateWindow();
    if (auto* dialog = dynamic_cast<CDlgWithZoomPreview*>(button.GetParent()))
    {
        dialog->SetupForOnLocator();
        dialog->OnLocator();
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CLocatorDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CLocatorDlg::CLocatorDlg(CWnd* parent) : CDialog(IDD_LOCATOR, parent)
{
    m_annotationPoints.reserve(kReservedPoints);
}

CLocatorDlg::~CLocatorDlg()
{
    m_annotationPoints.clear();
    m_itImage.Detach();
}

bool CLocatorDlg::AddAnnotationPoint(CQPoint point)
{
    const size_t before = m_annotationPoints.size();
    m_annotationPoints.push_back(point);
    return m_annotationPoints.size() > before;
}

void CLocatorDlg::ClearAnnotationPoints()
{
    if (m_annotationPoints.empty())
        return;
    m_annotationPoints = {};
    m_annotationPoints.reserve(kReservedPoints);
}

void CLocatorDlg::SetYboundary(int top, int bottom)
{
    m_nTopLimit = top;
    m_nBottomLimit = bottom;
}

BOOL CLocatorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bDragPosted = false;
    m_rcImage.OffsetRect(-m_rcImage.TopLeft());
    const CSize image = m_rcImage.Size();
    const CRect client = GetClientRect();
    const CSize picture = LocatorPictureSize(image, client.Size());
    m_rcPicture = CRect(client.TopLeft(), picture);
    m_fScaleX = static_cast<float>(picture.cx) / static_cast<float>(image.cx);
    m_fScaleY = static_cast<float>(picture.cy) / static_cast<float>(image.cy);
    m_rcStartFrame = m_rcFrame;
    m_rcScreenFrame = LocatorFrameOnPicture(m_rcFrame, image, picture);

    // The picture is scaled once per run, not on every paint, and the selection after scaling.
    m_itShown.Detach();
    if (m_itImage.IsAttached() && LinearResample(nullptr, m_itImage, m_itShown, picture.cx, picture.cy).Failed())
        m_itShown.Detach();
    CRowIterator mask;
    if (m_itShown.IsAttached() && m_itMask.IsAttached() &&
        LinearResample(nullptr, m_itMask, mask, picture.cx, picture.cy).Succeeded())
        m_itShown = WithMask(m_itShown, mask);

    PlaceUnderCursor(picture);
    // The cursor waits on the frame's centre, where the drag takes hold of it.
    CPoint centre = m_rcScreenFrame.TopLeft() + CSize(m_rcScreenFrame.Width() / 2, m_rcScreenFrame.Height() / 2);
    ClientToScreen(&centre);
    ::SetCursorPos(centre.x, centre.y);
    return TRUE;
}

void CLocatorDlg::PlaceUnderCursor(CSize picture)
{
    const CSize frame(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
    const CPoint cursor = GetCursorOnScreen();
    CPoint corner(cursor.x, cursor.y - picture.cy);
    const long long bottom = static_cast<long long>(cursor.y) + 2 * frame.cy;
    if (bottom > m_nBottomLimit)
        corner.y -= static_cast<LONG>(bottom - m_nBottomLimit);
    SetWindowPos(HWND_TOP, CRect(corner, CSize(picture.cx + 2 * frame.cx, picture.cy + 2 * frame.cy)),
                 SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

void CLocatorDlg::OnPaint()
{
    CPaintDC paint(this);
    {
        CMemDC buffer(paint, m_rcPicture);
        PaintPicture(buffer.GetDC());
        DrawFrame(buffer.GetDC());
        PaintAnnotationPoints(buffer.GetDC());
    }
    if (std::exchange(m_bDragPosted, true))
        return;
    // The drag starts at once, while the user still holds the button that opened the locator.
    CPoint cursor = GetCursorOnScreen();
    ScreenToClient(&cursor);
    PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cursor.x, cursor.y));
}

void CLocatorDlg::PaintPicture(CDC& dc) const
{
    CQDC canvas;
    if (canvas.SetDeviceSize(m_rcPicture.Width(), m_rcPicture.Height()).Failed())
        return;
    const SPreviewChecker checker = SPreviewChecker::Read();
    CQFill board;
    board.CreateCheckerBoard(checker.SquareSize(kCheckerStepsSmaller), checker.first, checker.second);
    canvas.SetFill(board);
    canvas.FillCanvas().Ignore();
    if (m_itShown.IsAttached())
        canvas.DrawImageWC(m_itShown, SQRECT(0, 0, m_rcPicture.Width(), m_rcPicture.Height())).Ignore();
    canvas.GetCanvasImage().DrawImage(dc, m_rcPicture, CRect(CPoint(), m_rcPicture.Size())).Ignore();
}

void CLocatorDlg::DrawFrame(CDC& dc) const
{
    const CPen pen(PS_SOLID, 0, kFrameColour);
    const int mode = ::SetROP2(dc, R2_NOTXORPEN);
    {
        const auto selectedPen = dc.SelectObject(pen.m_hObject);
        const auto selectedBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(m_rcScreenFrame);
    }
    ::SetROP2(dc, mode);
}

void CLocatorDlg::PaintAnnotationPoints(CDC& dc) const
{
    const CPen ring(PS_INSIDEFRAME, kRingPen, kAnnotationRing);
    const auto pen = dc.SelectObject(ring.m_hObject);
    for (const CQPoint& point : m_annotationPoints)
    {
        const int x = m_rcPicture.left + RoundToNearestInt(point.x * m_fScaleX);
        const int y = m_rcPicture.top + RoundToNearestInt(point.y * m_fScaleY);
        {
            const auto white = dc.SelectStockObject(WHITE_BRUSH);
            ::Ellipse(dc, x - kRingRadius, y - kRingRadius, x + kRingRadius, y + kRingRadius);
        }
        const auto black = dc.SelectStockObject(BLACK_BRUSH);
        ::Ellipse(dc, x - kDotRadius, y - kDotRadius, x + kDotRadius, y + kDotRadius);
    }
}

void CLocatorDlg::MoveFrame(CDC& dc, CPoint to)
{
    DrawFrame(dc); // away from where it was
    m_rcScreenFrame = LocatorFrameAt(to, m_rcScreenFrame.Size(), m_rcPicture);
    DrawFrame(dc);
}

void CLocatorDlg::OnLButtonDown(UINT, CPoint point)
{
    if (!m_rcPicture.PtInRect(point))
    {
        Default();
        return;
    }
    const CPoint start = LocatorFrameAt(point, m_rcScreenFrame.Size(), m_rcPicture).TopLeft();
    if (!DragFrame(point))
        return;
    if (m_rcScreenFrame.TopLeft() != start)
    {
        const CRect onPicture = m_rcScreenFrame + (CPoint() - m_rcPicture.TopLeft());
        m_rcFrame = LocatorFrameInImage(m_rcFrame, onPicture, m_rcImage.Size(), m_rcPicture.Size());
    }
    else
        m_rcFrame = m_rcStartFrame;
    OnOK();
}

bool CLocatorDlg::DragFrame(CPoint start)
{
    CClientDC dc(this);
    MoveFrame(dc, start);
    // The drag is posted while the button that opened the locator is down, but the user may have let go of it
    // before the post came: the drag then ends where it began, rather than holding the mouse with no button down.
    if (!IsLeftButtonDown())
        return true;
    // The capture keeps WM_SETCURSOR away while the drag runs.
    ShowResourceCursor(IDC_LOCATOR_CURSOR);
    return RunDragLoop(
               *this, [&](CPoint at) { MoveFrame(dc, at); }, StopOnOtherButtons) != EDragEnd::WindowGone;
}

BOOL CLocatorDlg::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    CPoint cursor = GetCursorOnScreen();
    ScreenToClient(&cursor);
    if (m_rcPicture.PtInRect(cursor) && ShowResourceCursor(IDC_LOCATOR_CURSOR))
        return TRUE;
    return CDialog::OnSetCursor(window, hitTest, message);
}

BEGIN_MESSAGE_MAP(CLocatorBtnSys, CMFCButton)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CLocatorBtnSys::OnLButtonDown(UINT, CPoint)
{
    OpenLocator(*this);
}

bool CLocatorBtnSys::SetPicture(UINT id)
{
    const bool loaded = m_picture.LoadImageW(nullptr, id) != 0;
    if (m_hWnd)
        Invalidate();
    return loaded;
}

void CLocatorBtnSys::OnDraw(CDC* dc, const CRect& inside, UINT state)
{
    if (m_picture.IsEmpty())
    {
        CMFCButton::OnDraw(dc, inside, state);
        return;
    }
    const CSize size = m_picture.GetSize();
    m_picture.DrawImage(dc, inside.left + (inside.Width() - size.cx) / 2, inside.top + (inside.Height() - size.cy) / 2,
                        (state & ODS_DISABLED) != 0);
}

BEGIN_MESSAGE_MAP(CLocatorBtn, CXMFCButton)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CLocatorBtn::OnLButtonDown(UINT, CPoint)
{
    OpenLocator(*this);
}
