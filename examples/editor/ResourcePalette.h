// The window that holds a resource picker: the picker is no window, and its owner hands it what it answers.
#pragma once

#include "PickerMessages.h"
#include "resources/drop/DropListGrid.h"
#include "resources/picker/ResourceSelectHelper.h"
#include "xui/Metrics.h"

// A palette that lists resources in a grid with a category box above it, and tells its parent of a pick with
// WM_COMMAND of the code PickerNotify::kPicked from the id given.
class CResourcePalette : public CWnd
{
public:
    static constexpr int kCategoryId = 101;
    static constexpr int kGridId = 102;
    /// Around the category box and the grid, and between them; in pixels at 96 dpi.
    static constexpr int kMargin = 4;
    /// The category box's row, at 96 dpi.
    static constexpr int kCategoryRow = 22;
    /// Where the category box's list ends when it drops down, in client pixels.
    static constexpr int kCategoryListBottom = 200;

    bool Create(CWnd& parent, const CRect& place, int id, VResourceCollection& resources)
    {
        // The background brush: without it (or WM_ERASEBKGND) nothing paints the margins round the grid.
        const CString windowClass =
            AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_WINDOW));
        if (!CWnd::Create(windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place, &parent, id))
            return false;
        m_font = reinterpret_cast<HFONT>(parent.SendMessage(WM_GETFONT));
        const CRect client = GetClientRect();
        const int margin = XUIScale(kMargin);
        const int row = XUIScale(kCategoryRow);
        AddChild(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL,
                 CRect(margin, margin, client.right - margin, kCategoryListBottom), kCategoryId);
        AddChild(WC_STATICW, 0, CRect(margin, 2 * margin + row, client.right - margin, client.bottom - margin),
                 kGridId);

        picker.m_pParent = this;
        picker.m_pNotifyWnd = &parent;
        picker.m_notifyId = id;
        picker.m_pCollection = &resources;
        picker.m_ids.grid = kGridId;
        picker.m_ids.categoryBox = kCategoryId;
        picker.UseThumbnailViews(nullptr, nullptr, /*smallLabels=*/false);
        picker.SetCurView(kResourceViewLarge);
        picker.OnInitDialog();
        return true;
    }

    CResourceSelectHelperT<CComboBox> picker;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_SETFONT: // the picker's controls ask this window for their font
            m_font = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_font);
        default:
            break;
        }
        if (LRESULT result = 0; RouteToPicker(picker, message, wParam, lParam, result))
            return result;
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    void AddChild(const wchar_t* className, DWORD style, const CRect& rect, int id)
    {
        const HWND child = ::CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                             rect.Width(), rect.Height(), m_hWnd,
                                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    }

    HFONT m_font = nullptr;
};
