// Shows a window until it is closed, so that a check can see that the program, linked against the DLLs, starts.
#include <windows.h>

// The system's commctrl.h has an inline DSA_Sort that calls one which MinGW's import library lacks. Keeping every
// inline function keeps that one too, so its import's slot is given here.
extern "C"
{
    void* __imp_DSA_Sort = nullptr;
}

namespace
{
constexpr wchar_t kWindowClass[] = L"PublicHeadersWindow";
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 120;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        ::PostQuitMessage(0);
    return ::DefWindowProcW(window, message, wParam, lParam);
}
} // namespace

int main()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &WindowProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = kWindowClass;
    if (!::RegisterClassW(&windowClass) ||
        !::CreateWindowExW(0, kWindowClass, L"Public headers", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                           CW_USEDEFAULT, kWindowWidth, kWindowHeight, nullptr, nullptr, windowClass.hInstance,
                           nullptr))
        return 1;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
