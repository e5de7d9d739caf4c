#pragma once

#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/MessageMap.h"
#include "gallery/host/Notifications.h"

#include <memory>
#include <vector>

/// A page of the gallery: a child dialog that is made when it is chosen and sized to the room there is.
/// What its controls send it appears in the log.
class CGalleryPage : public CDialogEx
{
public:
    /// Templates are named by strings, so that pages need not share numbers.
    explicit CGalleryPage(const wchar_t* templateName) : CDialogEx(templateName) {}

    bool Open(CWnd& parent) { return Create(m_lpszTemplateName, &parent); }
    /// Shows what a still picture would otherwise miss, such as a tip or a pop-up. It must not block: a modal dialog is
    /// asked for with a posted message, and the picture is taken while its loop runs.
    virtual void PoseForScreenshot() {}
    /// Whether work in the background has yet to be shown.
    virtual bool IsBusy() const { return false; }

protected:
    /// The log's line for a notification; empty leaves it out.
    virtual CString Describe(const SNotification& notification) const;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape do not close a page.
    void OnOK() override {}
    void OnCancel() override {}
};

/// Adds a line to the log under the page.
void Log(const CString& line);

/// The groups of the page list, in its order.
enum class EPageGroup
{
    Start,
    Numbers,
    Buttons,
    Tips,
    Entry,
    Bars,
    Grids,
    Palettes,
    Dialogs,
    Drawing
};

struct SPageInfo
{
    EPageGroup group;
    const wchar_t* name; ///< for --page and the screenshot: "numeric-fields"
    const wchar_t* title;
    const wchar_t* summary; ///< a line or two: the classes shown, and what to try
    std::unique_ptr<CGalleryPage> (*make)() = nullptr;
};

/// Every page, by group and then by title.
const std::vector<SPageInfo>& GetPages();
void AddPage(const SPageInfo& page);

/// A page's file defines one of these to enter the list.
template <class Page>
struct TPageEntry
{
    explicit TPageEntry(SPageInfo info)
    {
        info.make = []() -> std::unique_ptr<CGalleryPage> { return std::make_unique<Page>(); };
        AddPage(info);
    }
};
