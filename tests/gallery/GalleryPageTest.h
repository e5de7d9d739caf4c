// What the tests of the gallery's pages share: the gallery opened on a page as a user meets it, with the sample host,
// the page's controls and its log.
#pragma once

#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "tests/support/ControlTest.h"

#include <vector>

/// The lines that the log gained since the line `read`, which then moves past them.
inline std::vector<CString> TakeLogLines(const CWnd& log, int& read)
{
    const auto count = static_cast<int>(log.SendMessage(LB_GETCOUNT));
    std::vector<CString> lines;
    for (; read < count; ++read)
    {
        CString line;
        const auto length = static_cast<int>(log.SendMessage(LB_GETTEXTLEN, read));
        log.SendMessage(LB_GETTEXT, read, reinterpret_cast<LPARAM>(line.GetBuffer(length)));
        line.ReleaseBuffer();
        lines.push_back(line);
    }
    return lines;
}

/// Opens the page, as `--page` names it, and lets it settle; a fixture without a page lets each test open its own.
class CGalleryPageTest : public testing::Test
{
protected:
    explicit CGalleryPageTest(const wchar_t* page = nullptr)
    {
        if (page)
            Open(page);
    }

    CWnd& Open(const wchar_t* page)
    {
        EXPECT_TRUE(gallery.Open(page)) << page;
        user.Settle();
        return *gallery.GetPage();
    }

    /// The page's control of that id.
    CWnd& Item(int id) const
    {
        CWnd* item = gallery.GetPage()->GetDlgItem(id);
        EXPECT_TRUE(item) << id;
        return *item;
    }

    /// The page's control of that id as the class that it is made of; null when it is missing or of another class.
    template <class Control>
    Control* Find(int id) const
    {
        return dynamic_cast<Control*>(gallery.GetPage()->GetDlgItem(id));
    }

    /// The lines that the log has gained since the last call.
    std::vector<CString> TakeLog() { return TakeLogLines(*gallery.GetDlgItem(IDC_LOG), m_logRead); }

    CLeftoverCheck leftovers;
    CTestApp app;
    CSampleHost host;
    CUser user;
    CGalleryWindow gallery{/*keepSettings=*/false};

private:
    int m_logRead = 0;
};
