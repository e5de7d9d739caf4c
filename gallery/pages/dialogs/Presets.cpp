/*
 * Registers a gallery page for CDlgSavePreset and for CPreviewLevelDropper. MakeGlowParameters
 * builds a sample effect's parameter tree, which the page gives to its command; OnSave lets the
 * dialog mark a clone of that tree, and CountIncluded then walks the clone to report how much the
 * preset would keep. Apart from this, the page paints a grey strip at the place of a hidden
 * control, and a click there shows the level under the mouse in the chip.
 */
#include "gallery/Page.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SampleHost.h"
#include "gallery/host/SampleResources.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "host/Commands.h"
#include "preview/DlgSavePreset.h"
#include "preview/PreviewIds.h"
#include "preview/PreviewLevelDropper.h"

namespace
{
/// A soft glow's parameters, as an editor would describe them.
CComPtr<CSampleRepository> MakeGlowParameters()
{
    CComPtr<CSampleRepository> glow = CSampleHost::MakeCommandRepository();
    glow->Name(L"Soft Glow", L"SoftGlow");
    glow->Define(1, 12).Name(1, L"Radius", L"Radius");
    glow->Define(2, 60).Name(2, L"Strength", L"Strength");
    glow->Define(3, true).Name(3, L"Keep colours", L"KeepColours");

    // Groups nest: Light holds two numbers and the Colour group with three more, so CountIncluded
    // has to recurse two levels below the root to reach Red.
    CSampleRepository& light = glow->Sub(4).Name(L"Effect\\Light", L"Glow\\Light");
    light.Define(1, 135).Name(1, L"Angle", L"Angle");
    light.Define(2, 40).Name(2, L"Elevation", L"Elevation");
    CSampleRepository& colour = light.Sub(3).Name(L"Effect\\Light\\Colour", L"Glow\\Light\\Colour");
    colour.Define(1, 255).Name(1, L"Red", L"Red");
    colour.Define(2, 214).Name(2, L"Green", L"Green");
    colour.Define(3, 170).Name(3, L"Blue", L"Blue");

    glow->List(5);
    glow->Name(5, L"Gradient stops", L"Stops");
    glow->List(5).Add(0, L"Shadows").Add(128, L"Midtones").Add(255, L"Highlights");
    glow->Define(6, SSampleObject{L"Canvas"}).Name(6, L"Texture", L"Texture");
    glow->Define(7, {}).Name(7, L"Mask", L"Mask");
    glow->Define(8, 1234).Name(8, L"Random seed", L"Seed").ShowInPresets(8, false);
    return glow;
}

/// How many plain values, and of them how many, a preset of the repository includes.
void CountIncluded(IParameterRepository* repository, bool included, int& values, int& kept)
{
    // Both totals are added to and never reset here, because the recursive calls share them; the
    // caller starts them at 0.
    int id = 0;
    CComPtr<IParameterValue> value;
    // The walk ends when GetFirst or GetNext leaves the pointer null, so an empty repository adds
    // nothing.
    for (repository->GetFirst(&id, &value); value; repository->GetNext(&id, &value))
    {
        // A value is kept only if it and all the groups above it are in the preset. For a shown
        // group of five plain values that is itself left out, values grows by 5 and kept by 0,
        // even if the five are still marked.
        const bool in = included && value->HasFlag(parameter_flag::kInPreset);
        if (const CComQIPtr<IParameterRepository> sub(value); sub)
        {
            // A group without this flag is skipped with all its content and counts in neither
            // total.
            if (value->HasFlag(parameter_flag::kShownGroup))
                CountIncluded(sub, in, values, kept);
        }
        else if (const CComQIPtr<IListParameterValue> list(value); list)
        {
            // A list counts by its items and not as one value: three gradient stops add 3 to
            // values. Each item carries its own preset flag.
            for (int index = 0; index < list->GetCount(); ++index)
            {
                CComPtr<IParameterValue> item;
                list->GetItem(index, &item);
                ++values;
                // An item that could not be fetched still counts in values, but never in kept.
                kept += in && item && item->HasFlag(parameter_flag::kInPreset) ? 1 : 0;
            }
        }
        else if (CComQIPtr<IParameterUIAttributes>(value) &&
                 CComQIPtr<IParameterUIAttributes>(value)->HasAttribute(ui_attribute::kShownInPresets))
        {
            // Plain values that lack the kShownInPresets attribute reach neither total.
            ++values;
            kept += in ? 1 : 0;
        }
        // Released before GetNext writes to the pointer again: CComPtr's address operator expects
        // an empty pointer, and overwriting a held one would leak its reference.
        value.Release();
    }
}

class CPresetsPage : public CGalleryPage
{
public:
    // Member initialisers run before the constructor's body, so the command and the parameters
    // both exist here.
    CPresetsPage() : CGalleryPage(L"PAGE_PRESETS") { m_command->SetParameterRepository(m_parameters); }

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        CheckDlgButton(IDC_PRESET_SCRIPT_NAMES, BST_CHECKED);
        // The control only marks where the strip goes. Its rectangle is kept for OnPaint and for
        // the mouse handlers, and the control is hidden so that it does not cover what they draw.
        m_levels = GetDlgItem(IDC_PRESET_LEVELS)->GetRectInParent();
        GetDlgItem(IDC_PRESET_LEVELS)->ShowWindow(SW_HIDE);
        m_chip.Create(this, IDC_PRESET_CHIP);
        return TRUE;
    }

    void PoseForScreenshot() override
    {
        m_chip.SetColor(RGB(128, 128, 128));
        // The dialog as it opens for an editor that remembers it expanded.
        m_parameters->Clone(&m_posedParameters);
        m_posed = std::make_unique<CDlgSavePreset>(m_posedParameters, nullptr, m_context, m_command, this);
        m_posed->m_strInitialName = L"Warm evening";
        m_posed->Create(IDD_SAVE_PRESET, this);
        // SendMessage returns only after the command has been handled, so the width read below
        // already includes any change of size that it caused.
        m_posed->SendMessage(WM_COMMAND, IDC_SAVE_PRESET_MORE);
        m_posed->SetDlgItemText(IDC_SAVE_PRESET_AUTHOR, L"Ann Vela");
        // At the page's right, so that the chip beside the strip shows too.
        const CRect page = GetWindowRect();
        // Lines up the right edges: with the page's right at 1000 and a dialog 400 wide, the left
        // edge lands at 600. SWP_NOSIZE makes the two zeros for the size irrelevant.
        m_posed->SetWindowPos(nullptr, page.right - m_posed->GetWindowRect().Width(), page.top, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_posed->ShowWindow(SW_SHOW);
    }

    afx_msg void OnSave()
    {
        // The dialog marks a copy: the command's parameters stay as they are until the preset is saved.
        CComPtr<IParameterRepository> parameters;
        CComPtr<IParameterRepository> copy;
        m_command->GetParameterRepository(&parameters, false);
        parameters->Clone(&copy);
        // With the box ticked the dialog gets a null registry, as the posed one does.
        IRegistry* registry = IsDlgButtonChecked(IDC_PRESET_NO_REGISTRY) ? nullptr : CSampleHost::Current().Registry();
        CDlgSavePreset dialog(copy, registry, m_context, m_command, this);
        dialog.ShowScriptName(IsDlgButtonChecked(IDC_PRESET_SCRIPT_NAMES) == BST_CHECKED);
        if (dialog.DoModal() != IDOK)
        {
            Log(L"The preset was not saved");
            return;
        }
        int values = 0;
        int kept = 0;
        // The root's own flag starts the chain: if the root is not in the preset, kept stays 0
        // whatever is marked below it.
        CountIncluded(copy, copy.p && CComQIPtr<IParameterValue>(copy)->HasFlag(parameter_flag::kInPreset), values,
                      kept);
        CString path;
        // Asks only for the path, which goes into the message; this handler writes no preset file
        // itself.
        m_command->GetPresetPath(m_context, dialog.m_strName, path, kPresetListKind, kFileLocationPresets, true);
        const CString result = CString::Formatted(
            L"\"%s\" by %s (%s) would go to %s with %d of its %d values.", dialog.m_strName.GetString(),
            dialog.m_strAuthor.IsEmpty() ? L"nobody" : dialog.m_strAuthor.GetString(),
            dialog.m_strCopyright.IsEmpty() ? L"no copyright" : dialog.m_strCopyright.GetString(), path.GetString(),
            kept, values);
        SetDlgItemText(IDC_PRESET_RESULT, result);
        Log(result);
    }

    afx_msg void OnPaint()
    {
        // CPaintDC validates the update region; without it Windows would keep sending WM_PAINT.
        CPaintDC dc(this);
        // Draws the ramp in columns one pixel wide, using the same LevelAt as the click, so the
        // picked level is the one seen under the mouse.
        for (int x = m_levels.left; x < m_levels.right; ++x)
        {
            const int level = LevelAt(x);
            dc.FillSolidRect(CRect(x, m_levels.top, x + 1, m_levels.bottom), RGB(level, level, level));
        }
    }

    afx_msg BOOL OnSetCursor(CWnd* window, UINT hit, UINT message)
    {
        // WM_SETCURSOR carries no position, so the cursor is asked for. Returning TRUE ends the
        // handling; passing the message on could replace the cross.
        if (m_levels.PtInRect(ClientCursor()))
        {
            ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
            return TRUE;
        }
        return CGalleryPage::OnSetCursor(window, hit, message);
    }

    afx_msg void OnLButtonDown(UINT, CPoint point)
    {
        // PtInRect leaves out the right and bottom edges, so LevelAt gets a column inside the
        // strip and returns 0 to 255.
        if (!m_levels.PtInRect(point))
            return;
        const int level = LevelAt(point.x);
        m_chip.SetColor(RGB(level, level, level));
        SetDlgItemText(IDC_PRESET_PICKED, CString::Formatted(L"Level %d", level));
        Log(CString::Formatted(L"Picked level %d", level));
    }

    // Maps the first column to 0 and the last to 255, rounding to the nearest level: in a strip
    // 101 wide, column 50 gives 50 * 255 / 100 = 127.5, so 128. The lower bound of 1 keeps the
    // divisor from being zero in a strip one pixel wide or empty.
    int LevelAt(int x) const { return MulDiv(x - m_levels.left, 255, std::max(1, m_levels.Width() - 1)); }
    CPoint ClientCursor() const
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        return cursor;
    }

    CComPtr<CSampleRepository> m_parameters = MakeGlowParameters();
    // Declared before m_posed, so on destruction the dialog goes first and the page's reference to
    // its parameters afterwards.
    CComPtr<IParameterRepository> m_posedParameters;
    CComPtr<CSampleContext> m_context = new CSampleContext;
    CComPtr<CSamplePresetCommand> m_command = new CSamplePresetCommand(L"glow", L"C:\\Presets\\", L"");
    CPreviewLevelDropper m_chip;
    CRect m_levels;
    std::unique_ptr<CDlgSavePreset> m_posed;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPresetsPage, CGalleryPage)
    ON_BN_CLICKED(IDC_PRESET_SAVE, &CPresetsPage::OnSave)
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

const TPageEntry<CPresetsPage> kEntry(
    {EPageGroup::Dialogs, L"presets", L"Presets",
     L"CDlgSavePreset names a preset and ticks the parameters that it keeps; CPreviewLevelDropper shows a picked "
     L"level for a moment."});
} // namespace
