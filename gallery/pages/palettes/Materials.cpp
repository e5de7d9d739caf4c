/*
 * Builds a gallery page with three material windows, for a solid colour, a gradient and a pattern,
 * beside a grid of sample swatches. The grid works on a palette object that the page owns; clicks
 * and drops reach that object, which lets its base class act, logs the event and calls back into
 * the page. The callback refreshes the grid and the swatch count. The material windows report
 * through WM_COMMAND instead, and Describe turns those notifications into text.
 */
#include "colour/materials/MaterialWnd.h"
#include "colour/materials/SwatchGridWnd.h"
#include "framework/MessageMap.h"
#include "gallery/Page.h"
#include "gallery/host/SampleMaterial.h"
#include "gallery/host/SampleMaterialServices.h"
#include "gallery/host/SampleSwatches.h"
#include "gallery/pages/palettes/MaterialsIds.h"

namespace
{
constexpr int kPaletteSize = 300;
constexpr COLORREF kFirstColour = RGB(0x2F, 0x6F, 0xD0);

/// The palette of the page's grid: the sample one, which says in the log what the grid asked of it.
class CLoggedSwatches : public CSampleSwatches
{
public:
    // The callback is kept by value, so the palette needs to know nothing of the page's type.
    explicit CLoggedSwatches(std::function<void()> changed) : CSampleSwatches(kPaletteSize), m_changed(changed) {}

    // The base class handles the click first, so the callback refreshes the grid from the new
    // state. Indexes start at 0 but the log counts from 1: index 0 is reported as swatch 1.
    void SwatchClicked(int index, bool leftButton) override
    {
        CSampleSwatches::SwatchClicked(index, leftButton);
        Log(CString::Formatted(L"Grid: swatch %d clicked with the %s button", index + 1,
                               leftButton ? L"left" : L"right"));
        m_changed();
    }
    void SwatchDoubleClicked() override { Log(L"Grid: double click"); }
    void DropMaterial(IQGLMaterial* material, int insertAt) override
    {
        CSampleSwatches::DropMaterial(material, insertAt);
        selected = GetSwatchCount() - 1;
        Log(CString::Formatted(L"Grid: a material was dropped and became swatch %d", GetSwatchCount()));
        // Comes last, as the page's refresh reads the selection and the count that were settled
        // above.
        m_changed();
    }

private:
    std::function<void()> m_changed;
};

class CMaterialsPage : public CGalleryPage
{
public:
    CMaterialsPage() : CGalleryPage(L"PAGE_MATERIALS") {}

private:
    // The base class's own set-up runs last here, once the child windows exist, and its result is
    // the one returned.
    BOOL OnInitDialog() override
    {
        // One string variable serves all three windows, because MakeMaterialWindow takes the title
        // by non-const reference and passes on its address; a literal would not bind to it.
        CString title = L"Colour";
        MakeMaterialWindow(m_colour, IDC_MATERIALS_COLOUR, /*solidColourMode=*/true, title);
        m_colour.SetSolidColor(kFirstColour, true, false);
        title = L"Gradient";
        MakeMaterialWindow(m_gradient, IDC_MATERIALS_GRADIENT, false, title);
        m_gradient.SetMaterial(CSampleMaterial::Gradient(L"Dawn"), true);
        title = L"Pattern";
        MakeMaterialWindow(m_pattern, IDC_MATERIALS_PATTERN, false, title);
        m_pattern.SetMaterial(CSampleMaterial::Pattern(L"Tiles"), true);

        // The dialog template reserves the grid's place with a placeholder control. Its rectangle
        // has to be read before it is destroyed, and it has to go before the grid is created under
        // the same ID, or GetDlgItem could find the wrong window.
        CWnd* placeholder = GetDlgItem(IDC_MATERIALS_GRID);
        const CRect place = placeholder->GetRectInParent();
        placeholder->DestroyWindow();
        m_swatches.selected = 0;
        m_grid.SetDataSource(&m_swatches);
        m_grid.Create(this, place, IDC_MATERIALS_GRID, /*dragEnabled=*/true);
        // Puts the grid directly behind the Large radio button in the Z order, which is also the
        // dialog's tab order. The zeros are ignored because of the no-size and no-move flags.
        m_grid.SetWindowPos(GetDlgItem(IDC_MATERIALS_LARGE)->GetSafeHwnd(), 0, 0, 0, 0,
                            SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
        ::CheckRadioButton(m_hWnd, IDC_MATERIALS_SMALL, IDC_MATERIALS_LARGE, IDC_MATERIALS_LARGE);
        // Has to agree with the radio button checked just above.
        m_grid.SetViewType(ESwatchView::Large);
        ShowCount();
        return CGalleryPage::OnInitDialog();
    }

    void MakeMaterialWindow(CMaterialWnd& window, UINT id, bool solidColourMode, CString& title)
    {
        window.Create(id, this, m_services, solidColourMode, EColorMode::Default, &title, /*whiteFrame=*/false);
        window.EnableUserInteraction(true);
        window.EnableDragDrop(true);
        window.SetObjectFactory(m_factory);
    }

    void ShowCount()
    {
        SetDlgItemText(IDC_MATERIALS_COUNT, CString::Formatted(L"%d swatches", m_swatches.GetSwatchCount()));
    }

    // Runs from the palette's callback after a click or a drop, so the grid and the label follow
    // the palette's current contents.
    void OnPaletteChanged()
    {
        m_grid.UpdateState();
        m_grid.Invalidate();
        ShowCount();
    }

    afx_msg void OnIndexed()
    {
        m_colour.SetIndexedMode(IsDlgButtonChecked(IDC_MATERIALS_INDEXED) == BST_CHECKED);
        // Sets the window's own colour again, so that it passes through the mode just chosen.
        m_colour.SetSolidColor(m_colour.GetSolidColor(), true, true);
    }

    afx_msg void OnView(UINT id)
    {
        // The view is the button's distance from the first one: IDC_MATERIALS_SMALL gives 0, the
        // next ID 1. The radio button IDs must therefore stay consecutive and in the order of
        // ESwatchView.
        m_grid.SetViewType(static_cast<ESwatchView>(id - IDC_MATERIALS_SMALL));
        m_grid.UpdateState();
    }

    // Gives an empty string for whatever it has no words for, including commands from the page's
    // check box and radio buttons.
    CString Describe(const SNotification& notification) const override
    {
        if (notification.message == WM_SWATCHGRID_FOCUS_LOST)
            return L"Grid: the focus left it";
        if (notification.message != WM_COMMAND)
            return L"";
        const int id = notification.SenderId();
        const auto* window = id == IDC_MATERIALS_COLOUR     ? &m_colour
                             : id == IDC_MATERIALS_GRADIENT ? &m_gradient
                             : id == IDC_MATERIALS_PATTERN  ? &m_pattern
                                                            : nullptr;
        if (!window)
            return L"";
        const wchar_t* name = window == &m_colour ? L"Colour" : window == &m_gradient ? L"Gradient" : L"Pattern";
        // WM_COMMAND carries the notification code in the high word of wParam and the control's ID
        // in the low one.
        switch (HIWORD(notification.wParam))
        {
        case CMaterialWnd::kChanged:
        {
            // A COLORREF holds red in its lowest byte, so the channels are taken out one by one to
            // print in the usual order: kFirstColour reads #2F6FD0.
            const COLORREF colour = window->GetSolidColor();
            return CString::Formatted(L"%s: changed; colour #%02X%02X%02X, palette index %d", name, GetRValue(colour),
                                      GetGValue(colour), GetBValue(colour), window->GetPaletteIndex());
        }
        case CMaterialWnd::kButtonDown:
            return CString::Formatted(L"%s: button down", name);
        case CMaterialWnd::kEditEnded:
            return CString::Formatted(L"%s: edit ended", name);
        default:
            return L"";
        }
    }

    CComPtr<CSampleMaterialServices> m_services = new CSampleMaterialServices;
    CComPtr<CSampleObjectFactory> m_factory = new CSampleObjectFactory;
    // Declared before m_grid, which holds a pointer to it, so it is destroyed after the grid. The
    // lambda captures the page itself, and the palette cannot outlive the page as it is a member.
    CLoggedSwatches m_swatches{[this] { OnPaletteChanged(); }};
    CMaterialWnd m_colour;
    CMaterialWnd m_gradient;
    CMaterialWnd m_pattern;
    CSwatchGridWnd m_grid;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMaterialsPage, CGalleryPage)
    ON_BN_CLICKED(IDC_MATERIALS_INDEXED, &CMaterialsPage::OnIndexed)
    ON_COMMAND_RANGE(IDC_MATERIALS_SMALL, IDC_MATERIALS_LARGE, &CMaterialsPage::OnView)
END_MESSAGE_MAP()

const TPageEntry<CMaterialsPage> kEntry(
    {EPageGroup::Palettes, L"materials", L"Materials",
     L"CMaterialWnd swatches with their editors, screen eyedropper and drag and drop, beside a CSwatchGridWnd in "
     L"three sizes."});
} // namespace
