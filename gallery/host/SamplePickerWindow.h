// A window of the sample editor that embeds a resource picker, as an editor shows one in a palette of its own.
#pragma once

#include "examples/editor/PickerMessages.h"
#include "resources/drop/DropListGrid.h"
#include "resources/picker/ResourceSelectHelper.h"

/// Holds the picker's controls, made as a dialog template would make them, and hands the picker every message that
/// it handles. `Picker` is a CResourceSelectHelperT or a class derived from one.
template <class Picker>
class TSamplePickerWindow : public CWnd
{
public:
    static constexpr int kGridId = 100;
    static constexpr int kCategoryId = 101;
    static constexpr int kViewButtonId = 102;
    static constexpr int kManagerButtonId = 104;

    /// The category box and the view button above the grid's placeholder, and the button that opens the resource
    /// manager left of the view button when asked for. The picker then tells `notified` of picks with the
    /// notification id given.
    void Create(CWnd& parent, const CRect& place, CWnd& notified, int notifyId, bool withManagerButton = false)
    {
        CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place, &parent, 0);
        SetFont(parent.GetFont(), FALSE);
        const CRect client = GetClientRect();
        const int margin = Scaled(4);
        const int button = Scaled(24);
        AddChild(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, CRect(margin, margin, Scaled(160), Scaled(200)),
                 kCategoryId);
        AddChild(WC_BUTTONW, BS_PUSHBUTTON,
                 CRect(client.right - margin - button, margin, client.right - margin, margin + button), kViewButtonId);
        if (withManagerButton)
            AddChild(WC_BUTTONW, BS_PUSHBUTTON,
                     CRect(client.right - 2 * (margin + button), margin, client.right - 2 * margin - button,
                           margin + button),
                     kManagerButtonId);
        AddChild(WC_STATICW, 0,
                 CRect(margin, 2 * margin + button + Scaled(2), client.right - margin, client.bottom - margin),
                 kGridId);

        picker.m_pParent = this;
        picker.m_pNotifyWnd = &notified;
        picker.m_notifyId = notifyId;
        picker.m_ids.grid = kGridId;
        picker.m_ids.categoryBox = kCategoryId;
        picker.m_ids.viewButton = kViewButtonId;
        picker.m_ids.managerButton = withManagerButton ? kManagerButtonId : 0;
    }

    /// A visible child in this window's font.
    void AddChild(const wchar_t* className, DWORD style, const CRect& rect, int id)
    {
        HWND child = ::CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                       rect.Width(), rect.Height(), m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        ::SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(SendMessage(WM_GETFONT)), FALSE);
    }

    /// Pixels at 96 dots per inch, at the screen's scale.
    static int Scaled(int pixels)
    {
        const HDC screen = ::GetDC(nullptr);
        const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
        ::ReleaseDC(nullptr, screen);
        return ::MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI);
    }

    Picker picker;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        // A plain window keeps no font of its own: the picker's labels and controls ask this one for theirs.
        case WM_SETFONT:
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
    HFONT m_font = nullptr;
};
