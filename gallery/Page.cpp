#include "gallery/Page.h"

#include <algorithm>
#include <tuple>

namespace
{
std::vector<SPageInfo>& Pages()
{
    static std::vector<SPageInfo> pages;
    return pages;
}
} // namespace

CString CGalleryPage::Describe(const SNotification& notification) const
{
    if (const int id = notification.SenderId())
        return CString::Formatted(L"Control %d: %s", id, notification.Name());
    return notification.Name();
}

LRESULT CGalleryPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Setting a page up is not news.
    if (const SNotification notification{message, wParam, lParam}; notification.IsFromControl() && IsWindowVisible())
        Log(Describe(notification));
    return CDialogEx::WindowProc(message, wParam, lParam);
}

const std::vector<SPageInfo>& GetPages()
{
    return Pages();
}

void AddPage(const SPageInfo& page)
{
    const auto order = [](const SPageInfo& info) { return std::tuple(info.group, std::wstring_view(info.title)); };
    Pages().insert(std::ranges::upper_bound(Pages(), order(page), {}, order), page);
}
