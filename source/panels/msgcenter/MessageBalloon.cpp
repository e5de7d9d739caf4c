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
constexpr int kFrameRadius = 1;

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

int Metric(int index)
{
    return ::GetSystemMetrics(index);
}

SBalloonMetrics SystemBalloonMetrics()
{
    return {.caption = Metric(SM_CYCAPTION), .icon = CSize(Metric(SM_CXICON), Metric(SM_CYICON))};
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
    const CRect rect = TextBalloonRect(anchor, extent, text.GetLength(), static_cast<int>(charsPerLine), above != 0,
                                       SystemBalloonMetrics());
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
    const CRect rect = ViewBalloonRect(anchor, size, above != 0);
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
    // The view is made at its place with the size asked for, its rectangle given as origin and size: taken as two
    // corners, the view would be short of that size by its offset (195 x 70 for 200 x 100).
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
    m_layout = LayOutBalloon(client, m_above != 0, SystemBalloonMetrics());
    const CRect& body = m_layout.body;
    m_bodyRegion.Attach(
        ::CreateRoundRectRgn(body.left, body.top, body.right, body.bottom, m_layout.cornerSize, m_layout.cornerSize));
    static_assert(sizeof(CPoint) == sizeof(POINT), "the pointer's corners are handed over as an array of POINT");
    m_pointerRegion.CreatePolygonRgn(m_layout.pointer.data(), static_cast<int>(m_layout.pointer.size()), ALTERNATE);
    return m_layout.closeButton;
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
        CRect text = m_layout.text;
        paint.DrawText(m_text, &text, DT_WORDBREAK);
    }
    {
        const auto font = paint.SelectObject(&BalloonFonts().title);
        CRect title = m_layout.title;
        paint.DrawText(m_title, &title, DT_WORDBREAK);
    }
    const CRect& icon = m_layout.icon;
    ::DrawIconEx(paint, icon.left, icon.top, ::LoadIconW(nullptr, IDI_INFORMATION), icon.Width(), icon.Height(), 0,
                 nullptr, DI_NORMAL);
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
