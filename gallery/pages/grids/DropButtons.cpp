#include "framework/bars/StatusBar.h"
#include "gallery/Page.h"
#include "gallery/pages/grids/DropButtonsIds.h"
#include "gdi/Pixels.h"
#include "resources/drop/TeskDropButton.h"

#include <array>
#include <functional>
#include <vector>

namespace
{
constexpr const wchar_t* kTips[] = {L"Round", L"Square", L"Soft"};
constexpr const wchar_t* kPatterns[] = {L"Stripes", L"Checks", L"Dots", L"Waves"};
constexpr int kPatternCount = static_cast<int>(std::size(kPatterns));

/// A tile of one of the patterns, in ink on a tint, larger than the button's face so that it is shrunk.
CRowIterator MakePattern(int which)
{
    constexpr CSize kSize(120, 60);
    constexpr SRgba8 kInk{.blue = 0x50, .green = 0x43, .red = 0x3B, .alpha = UCHAR_MAX};
    constexpr SRgba8 kTint{.blue = 0xFB, .green = 0xE9, .red = 0xDC, .alpha = UCHAR_MAX};
    constexpr int kPeriod = 12;
    const std::array<std::function<bool(int, int)>, kPatternCount> inked = {
        [](int x, int) { return x % kPeriod < kPeriod / 2; },
        [](int x, int y) { return (x / kPeriod + y / kPeriod) % 2 == 0; },
        [](int x, int y) {
            const int dx = x % kPeriod - kPeriod / 2, dy = y % kPeriod - kPeriod / 2;
            return dx * dx + dy * dy < kPeriod * kPeriod / 9;
        },
        [](int x, int y) {
            return (y + (x % (2 * kPeriod) < kPeriod ? x % kPeriod : kPeriod - x % kPeriod)) % kPeriod < 4;
        },
    };
    CRowIterator picture;
    picture.CreateRGB(kSize.cx, kSize.cy);
    std::vector<SRgba8> row(kSize.cx);
    for (int y = 0; y < kSize.cy; ++y)
    {
        for (int x = 0; x < kSize.cx; ++x)
            row[x] = inked[which](x, y) ? kInk : kTint;
        WritePixels(picture, 0, y, row);
    }
    return picture;
}

/// A drop dialog that tells the page of each choice in it.
class CChoiceDropDialog : public CTeskDropDialog
{
public:
    /// The id of the control that was chosen.
    std::function<void(int)> onChoice;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT code = HIWORD(wParam);
        if (lParam && (code == BN_CLICKED || code == CBN_SELCHANGE) && onChoice)
            onChoice(LOWORD(wParam));
        return CTeskDropDialog::OnCommand(wParam, lParam);
    }
};

/// The brush's tip and size, with a check box that keeps the dialog open.
class CBrushDropDialog : public CChoiceDropDialog
{
public:
    CString Describe() const
    {
        int tip = 0;
        while (tip < 2 && !IsDlgButtonChecked(IDC_DROP_BRUSH_ROUND + tip))
            ++tip;
        CString size;
        if (const int chosen = static_cast<int>(SendDlgItemMessage(IDC_DROP_BRUSH_SIZE, CB_GETCURSEL)); chosen >= 0)
        {
            const int length = static_cast<int>(SendDlgItemMessage(IDC_DROP_BRUSH_SIZE, CB_GETLBTEXTLEN, chosen));
            SendDlgItemMessage(IDC_DROP_BRUSH_SIZE, CB_GETLBTEXT, chosen,
                               reinterpret_cast<LPARAM>(size.GetBuffer(length)));
            size.ReleaseBuffer();
        }
        return CString::Formatted(L"%s, %s", kTips[tip], size);
    }

protected:
    BOOL OnInitDialog() override
    {
        CChoiceDropDialog::OnInitDialog();
        m_lockCheck.SubclassDlgItem(IDC_DROP_BRUSH_LOCK, this);
        CheckDlgButton(IDC_DROP_BRUSH_ROUND, BST_CHECKED);
        SendDlgItemMessage(IDC_DROP_BRUSH_SIZE, CB_SETCURSEL, 1);
        return TRUE;
    }
};

/// Drop buttons as an editor has them: one whose dialog the page makes, one that shows a preview of its choice,
/// one that makes its own resizable dialog, and a flat one at the bottom right that opens its dialog above.
class CDropButtonsPage : public CGalleryPage
{
public:
    CDropButtonsPage() : CGalleryPage(L"PAGE_DROP_BUTTONS"), m_grid(IDD_DROP_GRID), m_layout(IDD_DROP_LAYOUT)
    {
        for (int which = 0; which < kPatternCount; ++which)
            m_patterns.push_back(MakePattern(which));
    }

    void PoseForScreenshot() override { m_brush.ToggleDialog(); }

private:
    BOOL OnInitDialog() override
    {
        m_brush.SubclassDlgItem(IDC_DROP_BUTTONS_BRUSH, this);
        m_brushDialog.Create(IDD_DROP_BRUSH, &m_brush, L"Gallery\\DropBrush", 0, 0, false);
        m_brush.SetDropDialog(&m_brushDialog);
        m_brushDialog.onChoice = [this](int) { m_brush.SetWindowText(m_brushDialog.Describe()); };
        m_brush.SetWindowText(m_brushDialog.Describe());

        m_pattern.SubclassDlgItem(IDC_DROP_BUTTONS_PATTERN, this);
        m_patternDialog.Create(IDD_DROP_PATTERN, &m_pattern, L"Gallery\\DropPattern", 0, 0, false);
        m_pattern.SetDropDialog(&m_patternDialog);
        m_patternDialog.onChoice = [this](int id) { ShowPattern(id - IDC_DROP_PATTERN_FIRST, /*hideDialog=*/true); };
        ShowPattern(0, /*hideDialog=*/false);

        m_grid.SubclassDlgItem(IDC_DROP_BUTTONS_GRID, this);

        m_layout.m_nFlatStyle = CMFCButton::BUTTONSTYLE_FLAT;
        m_layout.SubclassDlgItem(IDC_DROP_BUTTONS_LAYOUT, this);
        m_layout.SetDropDialogDefaultLocation(0);

        m_status.Create(this);
        return CGalleryPage::OnInitDialog();
    }

    void ShowPattern(int which, bool hideDialog)
    {
        if (which < 0 || which >= kPatternCount)
            return;
        m_pattern.SetPreviewImage(&m_patterns[which], hideDialog);
        Log(CString::Formatted(L"Pattern: %s", kPatterns[which]));
    }

    afx_msg void OnSize(UINT, int, int) { m_status.SendMessage(WM_SIZE); }

    std::vector<CRowIterator> m_patterns;
    // The dialogs that the page lends its buttons outlive them.
    CBrushDropDialog m_brushDialog;
    CChoiceDropDialog m_patternDialog;
    CTeskDropButton m_brush;
    CTeskDropButton m_pattern;
    CTeskDropButton m_grid;
    CTeskDropButton m_layout;
    CStatusBar m_status;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDropButtonsPage, CGalleryPage)
    ON_WM_SIZE()
END_MESSAGE_MAP()

const TPageEntry<CDropButtonsPage> kEntry(
    {EPageGroup::Grids, L"drop-buttons", L"Drop buttons",
     L"CTeskDropButton opening CTeskDropDialog pop-ups against itself. Click a button or press Space or F4 on it; "
     L"press "
     L"outside to close. The pattern button shows its choice; the grid dialog can be resized; Layout opens above."});
} // namespace
