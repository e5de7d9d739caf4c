#include "panels/msgcenter/MessageBalloon.h"

#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/VisualManager.h"
#include "framework/WinApp.h"
#include "panels/msgcenter/MsgCenter.h"

#include <algorithm>

namespace
{
constexpr UINT kMillisecondsPerSecond = 1000;
constexpr DWORD kSystemColour = 0xFFFFFFFF;

/// Where the messaging system's view stands in the client area, and the line that holds the title above it.
constexpr CPoint kViewAt(5, 30);
constexpr CSize kViewTitle(190, 30);
constexpr int kMargin = 8;
constexpr int kTitleGap = 16;
constexpr int kIconMargin = 8;
constexpr int kIconExtra = 16;
/// How far the text rectangle reaches in from either side and up from the bottom, as a share of the size.
constexpr double kTextInset = 0.05;
/// The share of the height that the pointer takes from the body.
constexpr double kPointerShare = 0.1;
constexpr double kCornerShare = 0.15;
constexpr double kLineSpacing = 1.25;
constexpr double kIconShare = 0.75;
constexpr int kFrameRadius = 1;

/// The pointer's corners above the balloon (from the bottom-right corner) and below it (as shares of the size).
constexpr int kPointerAboveLeft = 50;
constexpr int kPointerAboveRight = 30;
constexpr int kPointerAboveTip = 10;
constexpr int kPointerAboveDepth = 20;
constexpr double kPointerBelowLeft = 0.2;
constexpr double kPointerBelowTip = 0.35;
constexpr double kPointerBelowRight = 0.3;
constexpr double kPointerBelowDepth = 0.15;
/// The share of the width that stands left of the anchor when the balloon is below it.
constexpr double kBelowLeftShare = 0.35;
constexpr double kBelowRightShare = 0.65;
/// The room that the view's balloon leaves above the view when it stands above the anchor.
constexpr int kViewAboveRoom = 100;
constexpr int kViewAboveLeft = 6;
constexpr int kAnchorRight = 10;

/// The balloon's two fonts: the body's, and the title's, which also measures the text.
struct SBalloonFonts
{
    CFont body;
    CFont title;
};

const SBalloonFonts& BalloonFonts()
{
    static const SBalloonFonts fonts = [] {
        NONCLIENTMETRICS metrics{};
        metrics.cbSize = sizeof metrics;
        ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        SBalloonFonts made;
        made.body.CreateFontIndirect(&metrics.lfMessageFont);
        LOGFONT bold = metrics.lfMessageFont;
        bold.lfWeight = FW_BOLD;
        made.title.CreateFontIndirect(&bold);
        return made;
    }();
    return fonts;
}

int Trunc(double value)
{
    return static_cast<int>(value);
}

int Metric(int index)
{
    return ::GetSystemMetrics(index);
}
} // namespace

void CMessageBalloonButton::OnDrawBorder(CDC* dc, CRect& client, UINT)
{
    CMFCVisualManager::GetInstance()->OnDrawCaptionButton(dc, client, SC_CLOSE, IsPressed(), IsHighlighted());
}

CMessageBalloon* CMessageBalloon::m_pThis = nullptr;

BEGIN_MESSAGE_MAP(CMessageBalloon, CFrameWnd)
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    AFX_MESSAGE(WM_RBUTTONDOWN, Mouse, OnLButtonDown)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDCLOSE, &CMessageBalloon::OnCloseButton)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CMessageBalloon::CMessageBalloon(CString title, CString text, UINT seconds, UINT_PTR commandId, int above,
                                 DWORD textColour, DWORD faceColour, CRect windowRect, bool withPointer)
    : m_withPointer(withPointer), m_above(above), m_windowRect(windowRect), m_title(std::move(title)),
      m_text(std::move(text)), m_textColour(textColour), m_faceColour(faceColour), m_seconds(seconds),
      m_commandId(commandId)
{
}

CMessageBalloon::~CMessageBalloon()
{
    if (m_view)
        ::SendMessage(std::exchange(m_view, nullptr), WM_CLOSE, 0, 0);
    // A newer balloon, or the message centre's tab, may hold the messaging system by now.
    DetachMessageCallback(m_messaging, this);
    if (m_owner.GetSafeHwnd())
        m_owner.DestroyWindow();
}

CMessageBalloon* CMessageBalloon::Make(CString title, CString text, UINT seconds, UINT_PTR commandId, int above,
                                       DWORD textColour, DWORD faceColour, CRect windowRect)
{
    auto* balloon = new CMessageBalloon(std::move(title), std::move(text), seconds, commandId, above, textColour,
                                        faceColour, windowRect, /*withPointer=*/false);
    bool created = false;
    bool deleted = false;
    {
        const CWindowWatch watch(*balloon);
        CWnd* main = AfxGetMainWnd();
        created = balloon->Create(AfxRegisterWndClass(0), L"", 0, windowRect, main);
        deleted = watch.IsObjectDeleted();
    }
    // A window that failed on the way has deleted its object already; one that never began has not.
    if (!created)
    {
        if (!deleted)
            delete balloon;
        return nullptr;
    }
    m_pThis = balloon;
    return balloon;
}

CMessageBalloon* CMessageBalloon::Show(CPoint anchor, CString title, CString text, UINT seconds, UINT_PTR commandId,
                                       int above, UINT charsPerLine, DWORD textColour, DWORD faceColour)
{
    charsPerLine = std::max(charsPerLine, 1U);
    CSize extent;
    {
        CClientDC desktop(CWnd::FromHandle(::GetDesktopWindow()));
        const auto font = desktop.SelectObject(&BalloonFonts().title);
        // A text shorter than a line is measured whole, and no further.
        extent = desktop.GetTextExtent(text.Left(std::min(static_cast<int>(charsPerLine), text.GetLength())));
    }
    const int lines = text.GetLength() / static_cast<int>(charsPerLine) + 3;
    const int width = extent.cx + Metric(SM_CXICON) + kIconExtra;
    const int height = Trunc(extent.cy * (lines + 1) * kLineSpacing + Metric(SM_CYCAPTION) + kMargin);
    const CRect rect =
        above ? CRect(anchor.x - width + kAnchorRight, anchor.y - height, anchor.x + kAnchorRight, anchor.y)
              : CRect(Trunc(anchor.x - kBelowLeftShare * width), anchor.y, Trunc(anchor.x + kBelowRightShare * width),
                      anchor.y + height);
    CMessageBalloon* balloon =
        Make(std::move(title), std::move(text), seconds, commandId, above, textColour, faceColour, rect);
    if (balloon)
        balloon->MakeVisisble();
    return balloon;
}

CMessageBalloon* CMessageBalloon::Show(CPoint anchor, CString title, ICommandExecutionContext* context,
                                       IMessagingSystem* messaging, CSize size, UINT seconds, UINT_PTR commandId,
                                       int above, DWORD textColour, DWORD faceColour)
{
    const CRect rect = above ? CRect(anchor.x - size.cx - kViewAboveLeft, anchor.y - size.cy - kViewAboveRoom,
                                     anchor.x + kAnchorRight, anchor.y)
                             : CRect(Trunc(anchor.x - kBelowLeftShare * size.cx), anchor.y,
                                     Trunc(anchor.x + kBelowRightShare * size.cx), anchor.y + size.cy);
    if (textColour == kSystemColour)
        textColour = ::GetSysColor(COLOR_INFOTEXT);
    if (faceColour == kSystemColour)
        faceColour = ::GetSysColor(COLOR_INFOBK);
    CMessageBalloon* balloon =
        Make(std::move(title), CString(), seconds, commandId, above, textColour, faceColour, rect);
    if (!balloon)
        return nullptr;
    balloon->SetPMS(context, messaging, size);
    balloon->MakeVisisble();
    return balloon;
}

void CMessageBalloon::Close()
{
    if (!m_pThis || !m_pThis->GetSafeHwnd())
        return;
    m_pThis->m_closeTimer.Stop();
    // The archive runs on the balloon's stack; the balloon ends once it is over.
    if (m_pThis->m_archiveOpen)
    {
        m_pThis->m_closeDeferred = true;
        return;
    }
    m_pThis->DestroyWindow();
}

void CMessageBalloon::SetPMS(ICommandExecutionContext* context, IMessagingSystem* messaging, CSize& size)
{
    m_context = context;
    m_messaging = messaging;
    if (!messaging)
        return;
    const CRect client = GetClientRect();
    CRect place(CPoint(client.left + kViewAt.x, client.top + kViewAt.y), size);
    m_view = messaging->CreateMessageCenterView(&place, GetSafeHwnd());
    if (m_view)
        ::SetWindowPos(m_view, nullptr, place.left, place.top, size.cx, size.cy, SWP_NOZORDER);
    AttachMessageCallback(messaging, this);
}

void CMessageBalloon::MakeVisisble()
{
    m_closeTimer.Start(m_hWnd, m_seconds * kMillisecondsPerSecond);
    const int frame = Metric(SM_CYFRAME);
    const int top = m_above ? m_windowRect.top + Metric(SM_CYCAPTION) + 2 * frame : m_windowRect.top - frame;
    SetWindowPos(HWND_TOP, m_windowRect.left, top, m_windowRect.Width(), m_windowRect.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CMessageBalloon::OnCancel()
{
    m_closeTimer.Stop();
    PostMessage(WM_CLOSE);
}

void CMessageBalloon::OnClose()
{
    if (m_archiveOpen)
    {
        m_closeDeferred = true;
        return;
    }
    Default();
}

BOOL CMessageBalloon::PreCreateWindow(CREATESTRUCT& creation)
{
    if (!CFrameWnd::PreCreateWindow(creation))
        return FALSE;
    if (!m_owner.GetSafeHwnd())
    {
        if (!m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 0, 0), AfxGetMainWnd(), 0))
            return FALSE;
        m_owner.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    creation.hwndParent = m_owner.GetSafeHwnd();
    return TRUE;
}

void CMessageBalloon::PostNcDestroy()
{
    // An older balloon's end must leave the newer one tracked.
    if (m_pThis == this)
        m_pThis = nullptr;
    CFrameWnd::PostNcDestroy();
}

/// Places the texts and shapes the body and the pointer for the client size; returns the close button's place.
CRect CMessageBalloon::LayOut(CSize client)
{
    const int w = client.cx;
    const int h = client.cy;
    const int cap = Metric(SM_CYCAPTION);
    const int iconLeft = Trunc(kIconShare * Metric(SM_CXICON)) + kTitleGap;
    const int closeWidth = Metric(SM_CXICON) / 2;
    const int closeHeight = Metric(SM_CYICON) / 2;
    const int radius = Trunc(kCornerShare * std::min(w, h));
    CRect closeButton;
    if (m_above)
    {
        m_titleRect = CRect(iconLeft, kMargin, w - kTitleGap - closeHeight, cap + kMargin);
        m_textRect =
            CRect(Trunc(kTextInset * w), cap + kMargin, Trunc((1 - kTextInset) * w), Trunc((1 - kTextInset) * h));
        m_bodyRegion.Attach(::CreateRoundRectRgn(0, 0, w, Trunc(h - kPointerShare * h), radius, radius));
        const POINT pointer[] = {{w - kPointerAboveRight, h - kPointerAboveDepth},
                                 {w - kPointerAboveTip, h},
                                 {w - kPointerAboveLeft, h - kPointerAboveDepth}};
        m_pointerRegion.CreatePolygonRgn(pointer, 3, ALTERNATE);
        closeButton = CRect(w - kMargin - closeWidth, kMargin, w - kMargin, closeHeight + kMargin);
    }
    else
    {
        const int t = Trunc(kPointerShare * h);
        m_titleRect = CRect(iconLeft, t + kMargin, w - kTitleGap - closeHeight,
                            Trunc((1 - kTextInset) * cap + kPointerShare * h + kMargin));
        m_textRect = CRect(Trunc(kTextInset * w), t + cap, Trunc((1 - kTextInset) * w), Trunc((1 - kTextInset) * h));
        m_bodyRegion.Attach(::CreateRoundRectRgn(0, Trunc(h - (1 - kPointerShare) * h), w, h, radius, radius));
        const POINT pointer[] = {{Trunc(kPointerBelowLeft * w), Trunc(kPointerBelowDepth * h)},
                                 {Trunc(kPointerBelowTip * w), 0},
                                 {Trunc(kPointerBelowRight * w), Trunc(kPointerBelowDepth * h)}};
        m_pointerRegion.CreatePolygonRgn(pointer, 3, ALTERNATE);
        closeButton = CRect(w - kMargin - closeWidth, t + kMargin, w - kMargin, t + closeHeight + kMargin);
    }
    return closeButton;
}

/// The window takes the region that it is given: it gets a new one, and the balloon keeps its own.
bool CMessageBalloon::ShapeWindow()
{
    CRgn shape;
    shape.Attach(::CreateRectRgn(0, 0, 0, 0));
    const int combined = m_withPointer ? ::CombineRgn(shape, m_pointerRegion, m_bodyRegion, RGN_OR)
                                       : ::CombineRgn(shape, m_bodyRegion, nullptr, RGN_COPY);
    if (combined == ERROR)
        return false;
    ::SetWindowRgn(GetSafeHwnd(), shape.Detach(), TRUE);
    return true;
}

int CMessageBalloon::OnCreate(CREATESTRUCT*)
{
    if (Default() == -1)
        return -1;
    ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0);
    const CRect closeButton = LayOut(GetClientRect().Size());
    if (!ShapeWindow())
        return -1;
    m_closeButton.Create(L"", WS_CHILD | WS_VISIBLE | BS_CENTER, closeButton, this, IDCLOSE);
    m_closeButton.m_nFlatStyle = CMFCButton::BUTTONSTYLE_SEMIFLAT;
    m_closeButton.SetFaceColor(m_faceColour, /*redraw=*/true);
    return 0;
}

void CMessageBalloon::OnPaint()
{
    CPaintDC paint(this);
    const CSavedDC saved(paint);
    CBrush black(kBlack);
    CBrush face(m_faceColour);
    if (m_withPointer)
    {
        CRgn shape;
        shape.Attach(::CreateRectRgn(0, 0, 0, 0));
        ::CombineRgn(shape, m_pointerRegion, m_bodyRegion, RGN_OR);
        ::FillRgn(paint, shape, face);
        ::FrameRgn(paint, shape, black, kFrameRadius, kFrameRadius);
    }
    else
        paint.FillRect(GetClientRect(), face);
    paint.SetBkMode(TRANSPARENT);
    paint.SetTextColor(m_textColour);
    const CRect client = GetClientRect();
    if (m_text.IsEmpty())
    {
        const auto font = paint.SelectObject(&BalloonFonts().body);
        CRect line(client.TopLeft(), kViewTitle);
        paint.DrawText(m_title, &line, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    {
        const auto font = paint.SelectObject(&BalloonFonts().body);
        CRect text = m_textRect;
        paint.DrawText(m_text, &text, DT_WORDBREAK);
    }
    {
        const auto font = paint.SelectObject(&BalloonFonts().title);
        CRect title = m_titleRect;
        paint.DrawText(m_title, &title, DT_WORDBREAK);
    }
    const int iconSize = Trunc(kIconShare * Metric(SM_CXICON)) - kIconMargin;
    const int iconTop = m_above ? kIconMargin : m_titleRect.top;
    ::DrawIconEx(paint, kIconMargin, iconTop, ::LoadIconW(nullptr, IDI_INFORMATION), iconSize, iconSize, 0, nullptr,
                 DI_NORMAL);
}

void CMessageBalloon::OnTimer(UINT_PTR)
{
    const CWnd* main = AfxGetMainWnd();
    // The user is busy in a modal dialog: the balloon waits for the next tick.
    if (m_archiveOpen || (main && !main->IsWindowEnabled()))
        return;
    m_closeTimer.Stop();
    DestroyWindow();
}

void CMessageBalloon::OnLButtonDown(UINT, CPoint)
{
    if (m_commandId == 0)
        return;
    const UINT_PTR command = m_commandId;
    OnCancel();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, LOWORD(command), 0);
}

bool CMessageBalloon::OnCommandInvoked(const wchar_t* command, const wchar_t* argument, const wchar_t*, HWND)
{
    return IsDocumentCommand(command, argument);
}

bool CMessageBalloon::OnInvokeMessageArchive(HWND)
{
    if (!m_messaging)
        return true;
    const CWindowWatch watch(*this);
    m_archiveOpen = true;
    {
        CDlgMsgArchive archive(m_context, m_messaging, AfxGetMainWnd());
        archive.DoModal();
    }
    if (watch.IsObjectDeleted())
        return true;
    m_archiveOpen = false;
    // A close that came while the archive ran happens now, once the caller is out of the balloon's view.
    if (std::exchange(m_closeDeferred, false) && GetSafeHwnd())
        PostMessage(WM_CLOSE);
    return true;
}
