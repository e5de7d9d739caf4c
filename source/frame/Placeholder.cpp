#include "frame/Placeholder.h"

std::optional<SPlaceholder> SPlaceholder::Remove(CWnd* parent, UINT id, EExtent extent)
{
    CWnd* window = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!window)
        return std::nullopt;
    CRect client = window->GetClientRect();
    window->MapWindowPoints(parent, &client);
    const SPlaceholder place{.parent = parent,
                             .id = id,
                             .rect = extent == EExtent::ClientArea ? client : window->GetRectInParent(),
                             .previous = ::GetWindow(*window, GW_HWNDPREV),
                             .font = reinterpret_cast<HFONT>(window->SendMessage(WM_GETFONT))};
    window->DestroyWindow();
    return place;
}

bool SPlaceholder::Fill(CWnd& control, DWORD style, const wchar_t* className, DWORD exStyle) const
{
    if (!control.CreateEx(exStyle, className, L"", style | WS_CHILD, rect, parent, id))
        return false;
    GiveZOrderTo(control);
    return true;
}

void SPlaceholder::GiveZOrderTo(CWnd& control) const
{
    control.SetWindowPos(previous ? previous : HWND_TOP, CRect(), SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
