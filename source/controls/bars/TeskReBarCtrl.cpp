#include "controls/bars/TeskReBarCtrl.h"

#include "framework/Dialog.h"
#include "framework/MessageMap.h"
#include "xui/VisualManager.h"

BEGIN_MESSAGE_MAP(CTeskReBarCtrl, CReBarCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
/// When the message was sent, so that a quick Ctrl+Tab is neither missed nor counted twice.
bool IsHeld(int key)
{
    return ::GetKeyState(key) < 0;
}

const CWnd* FocusedDialog()
{
    const CWnd* window = CWnd::GetFocus();
    while (window && !window->IsKindOf(RUNTIME_CLASS(CDialog)))
        window = window->GetParent();
    return window;
}
} // namespace

BOOL CTeskReBarCtrl::OnEraseBkgnd(CDC* dc)
{
    CXUIVisualManager& skin = *CXUIVisualManager::GetInstance();
    const BOOL erased = skin.OnEraseReBarBackground(dc, this) ? TRUE : CReBarCtrl::OnEraseBkgnd(dc);
    skin.OnReBarBackgroundDone(dc, this);
    return erased;
}

void CTeskReBarCtrl::OnPaint()
{
    CPaintDC dc(this);
    // The control must be given this device context: one that it opened now would have nothing left to paint.
    if (!CXUIVisualManager::GetInstance()->OnPaintReBar(&dc, this))
        DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
}

BOOL CTeskReBarCtrl::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_TAB && IsHeld(VK_CONTROL) &&
        MoveFocusByBands(IsHeld(VK_SHIFT) ? -1 : 1))
        return TRUE;
    return CReBarCtrl::PreTranslateMessage(message);
}

HWND CTeskReBarCtrl::BandChild(int index) const
{
    REBARBANDINFO band{};
    band.fMask = RBBIM_CHILD;
    GetBandInfo(index, &band);
    return band.hwndChild;
}

bool CTeskReBarCtrl::MoveFocusByBands(int step)
{
    const HWND dialog = HandleOf(FocusedDialog());
    const int count = GetBandCount();
    for (int index = 0; dialog && index < count; ++index)
    {
        if (BandChild(index) != dialog)
            continue;
        // A band of text alone cannot take the focus, which would then be nowhere.
        HWND next = nullptr;
        for (int band = index + step; !next; band += step)
            next = BandChild((band % count + count) % count);
        ::SetFocus(next);
        return true;
    }
    return false;
}
