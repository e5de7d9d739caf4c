// How an object and its window meet and part.
#include "framework/Wnd.h"

#include "framework/Exception.h"
#include "framework/Module.h"
#include "framework/ThreadState.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

CWindowWatch::CWindowWatch(const CWnd& window)
    : m_window(&window), m_handle(window.m_hWnd), m_next(std::exchange(window.m_watches, this))
{
}

CWindowWatch::~CWindowWatch()
{
    if (!m_window)
        return;
    CWindowWatch** link = &m_window->m_watches;
    while (*link != this)
        link = &(*link)->m_next;
    *link = m_next;
}

bool CWindowWatch::IsGone() const
{
    return !m_window || !m_window->m_hWnd || m_window->m_hWnd != m_handle;
}

CWnd::~CWnd()
{
    if (m_originalProc)
    {
        ::DestroyWindow(m_hWnd);
        // A window that was already being destroyed is still attached.
        UnsubclassWindow();
    }
    for (CWindowWatch* watch = m_watches; watch; watch = watch->m_next)
        watch->m_window = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    const auto& windows = ThreadState().windows;
    const auto found = windows.find(window);
    return found == windows.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(window))
        return permanent;
    std::unique_ptr<CWnd>& wrapper = ThreadState().foreignWindows[window];
    if (!wrapper)
        wrapper = std::make_unique<CWnd>();
    wrapper->m_hWnd = window;
    return wrapper.get();
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, className, text, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* parameter)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT c{.lpCreateParams = parameter,
                   .hInstance = AfxGetInstanceHandle(),
                   .hMenu = reinterpret_cast<HMENU>(UINT_PTR{id}),
                   .hwndParent = HandleOf(parent),
                   .cy = CRect(rect).Height(),
                   .cx = CRect(rect).Width(),
                   .y = rect.top,
                   .x = rect.left,
                   .style = static_cast<LONG>(style),
                   .lpszName = text,
                   .lpszClass = className,
                   .dwExStyle = exStyle};
    if (!PreCreateWindow(c))
    {
        PostNcDestroy();
        return FALSE;
    }
    CWindowCreation creation(*this);
    const HWND window = ::CreateWindowEx(c.dwExStyle, c.lpszClass, c.lpszName, c.style, c.x, c.y, c.cx, c.cy,
                                         c.hwndParent, c.hMenu, c.hInstance, c.lpCreateParams);
    creation.Finish();
    return window != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& creation)
{
    static const CString defaultClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW));
    if (!creation.lpszClass)
        creation.lpszClass = defaultClass;
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (m_hWnd || !::IsWindow(window) || !ThreadState().windows.emplace(window, this).second)
        return FALSE;
    m_hWnd = window;
    // Messages that PreSubclassWindow causes are not for an object that is still setting itself up.
    m_originalProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(window, GWLP_WNDPROC));
    PreSubclassWindow();
    m_originalProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RouteMessage)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    return SubclassWindow(::GetDlgItem(HandleOf(parent), static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_originalProc)
        return nullptr;
    ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(std::exchange(m_originalProc, nullptr)));
    ThreadState().windows.erase(m_hWnd);
    return std::exchange(m_hWnd, nullptr);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

void CWnd::OnNcDestroy()
{
    const CWindowWatch watch(*this);
    Default();
    if (watch.IsObjectDeleted())
        return;
    UnsubclassWindow();
    PostNcDestroy();
}

CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    CString name = CString::Formatted(L"Vela:%x:%p:%p:%p", classStyle, cursor, background, icon);
    const WNDCLASS windowClass{.style = classStyle,
                               .lpfnWndProc = ::DefWindowProc,
                               .cbClsExtra = 0,
                               .cbWndExtra = 0,
                               .hInstance = AfxGetInstanceHandle(),
                               .hIcon = icon,
                               .hCursor = cursor,
                               .hbrBackground = background,
                               .lpszMenuName = nullptr,
                               .lpszClassName = name};
    if (!AfxRegisterClass(&windowClass))
        throw CResourceException();
    return name;
}

BOOL AfxRegisterClass(const WNDCLASS* windowClass)
{
    WNDCLASS existing;
    return ::GetClassInfo(windowClass->hInstance, windowClass->lpszClassName, &existing) ||
           ::RegisterClass(windowClass);
}
