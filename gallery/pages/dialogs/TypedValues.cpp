/*
 * Shows three colour levels as decimal and hexadecimal numbers, and an opacity beside them. An
 * edit arrives at EditChange, and for a level goes on to OnLevelEdited, which rewrites the twin
 * field in the other notation, while the user types as well as on leaving. The edited field itself
 * is corrected only when it loses the focus. The page places the dialog, as its child, over a
 * placeholder.
 */
#include "frame/dialogs/BasicDialog.h"
#include "gallery/Page.h"
#include "gallery/pages/dialogs/DialogsIds.h"

#include <algorithm>

namespace
{
constexpr int kChannels = 3;
constexpr int kLargestLevel = 255;
constexpr const wchar_t* kHexFormat = L"%02X";

/// Shows each channel of a colour in two fields, which follow each other.
class CColourValuesDialog : public CBasicDialog
{
public:
    CColourValuesDialog() : CBasicDialog(IDD_COLOUR_VALUES) {}

private:
    BOOL OnInitDialog() override
    {
        CBasicDialog::OnInitDialog();
        const int levels[kChannels] = {47, 111, 208};
        for (int channel = 0; channel < kChannels; ++channel)
        {
            SetInteger(IDC_VALUES_DECIMAL + channel, levels[channel]);
            // The format pads to two digits: 47 shows as 2F, and 5 would show as 05.
            SetInteger(IDC_VALUES_HEXADECIMAL + channel, levels[channel], kHexFormat);
        }
        SetDouble(IDC_VALUES_OPACITY, 0.85);
        return FALSE;
    }

    int EditChange(int id, int lostFocus) override
    {
        if (!lostFocus)
            Log(L"EditChange: the user typed \"" + GetDlgItemText(id) + L'"');
        if (id != IDC_VALUES_OPACITY)
            OnLevelEdited(id, lostFocus);
        else if (lostFocus)
            SetDouble(id, std::clamp(GetDouble(id), 0.0, 1.0));
        return TRUE;
    }

    void OnLevelEdited(int id, bool lostFocus)
    {
        const bool isHex = id >= IDC_VALUES_HEXADECIMAL;
        // The distance from the first id of a notation is the channel, so the hexadecimal ids must
        // lie above the decimal ones. The third decimal field gives 2, and its twin is
        // IDC_VALUES_HEXADECIMAL + 2.
        const int channel = id - (isHex ? IDC_VALUES_HEXADECIMAL : IDC_VALUES_DECIMAL);
        const wchar_t* format = isHex ? kHexFormat : nullptr;
        // The focus is tested first, so that LimitInteger does not rewrite a half-typed number.
        if (lostFocus && LimitInteger(id, 0, kLargestLevel, format))
            Log(L"The field was left out of range, and is now " + GetDlgItemText(id));

        // Writing the twin does not come back to EditChange.
        const int level = GetBoundedInteger(id, 0, kLargestLevel, format);
        if (isHex)
            SetInteger(IDC_VALUES_DECIMAL + channel, level);
        else
            SetInteger(IDC_VALUES_HEXADECIMAL + channel, level, kHexFormat);
    }
};

class CTypedValuesPage : public CGalleryPage
{
public:
    CTypedValuesPage() : CGalleryPage(L"PAGE_TYPED_VALUES") {}

private:
    BOOL OnInitDialog() override
    {
        m_values.Create(IDD_COLOUR_VALUES, this);
        m_values.SetWindowPos(HWND_TOP, GetDlgItem(IDC_VALUES_PLACE)->GetRectInParent(), SWP_SHOWWINDOW);
        return CGalleryPage::OnInitDialog();
    }

    CColourValuesDialog m_values;
};

const TPageEntry<CTypedValuesPage> kEntry(
    {EPageGroup::Dialogs, L"typed-values", L"Typed-value dialog",
     L"CBasicDialog reads and writes its fields as numbers, and reports only what the user types."});
} // namespace
