/*
 * Builds the modal colour dialog and ties its controls to one current colour, m_chooser.rgbResult.
 * OnInitDialog makes the ring, swatches and fields in a fixed order, then fills them through
 * UpdateText. Picks from the ring and swatches arrive as WM_USER_COLOR_CHANGED, and picks from
 * outside through SetActiveColor; both go on to SetColor, which stores the colour and shows it
 * again. The linked painters read the channel values of m_linked by address, so that array has to
 * be current before a field repaints. Custom colours and the link choice leave the dialog only in
 * OnOK.
 */
#include "colour/dialog/NewColorDlg.h"

#include "colour/ColourIds.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Pixels.h"
#include "framework/ColorDialog.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"

namespace
{
constexpr int kBasicColumns = 8;
constexpr int kBasicRows = 6;
constexpr int kCustomRows = 2;
constexpr int kCustomCount = kBasicColumns * kCustomRows;
// CreateSwatches reads and OnOK writes this many entries through a bare pointer to the shared
// array, so a larger grid must fail here and not run past the array's end.
static_assert(kCustomCount == CColorDialog::kCustomColorCount);

/// The chooser record has the size that the system's colour chooser expects of it.
constexpr DWORD kChooserRecordSize = 72;
static_assert(sizeof(CHOOSECOLORW) == kChooserRecordSize);

constexpr const wchar_t* kProfileSection = L"ColorPalette";
constexpr const wchar_t* kLinkedEntry = L"LinkedColors";
constexpr const wchar_t* kDisplayModeEntry = L"DisplayMode";
constexpr int kLinkedByDefault = 1;
constexpr int kHexadecimalDisplay = 1;

// Hue, saturation and lightness share the range of red, green and blue, because Color keeps each
// of them in one byte.
constexpr int kFieldMinimum = 0;
constexpr int kFieldMaximum = 255;
constexpr int kFieldMeterHeight = 4;

/// The last column holds these greys, from the top.
constexpr BYTE kGreys[kBasicRows] = {0, 32, 64, 128, 192, 255};
/// The main channel's value in the first four columns; the next three are tints of full strength.
constexpr BYTE kShades[4] = {255, 64, 128, 192};
constexpr BYTE kTints[3] = {64, 128, 192};

/// Basic cell i is at column i mod 8 of row i div 8. Row pairs run through red, green and blue as the main channel;
/// on the second row of a pair the next channel takes the main one's value, giving yellow, cyan and magenta.
COLORREF BasicColour(int column, int row)
{
    // The grey column is taken out first: column 7 would otherwise read kTints[3], past the end of
    // that table.
    if (column == kBasicColumns - 1)
        return RGB(kGreys[row], kGreys[row], kGreys[row]);
    // Row 3 gives main 1 (green), next 2 (blue) and last 0 (red). Its first cell is therefore
    // green 255 with blue raised to match, which is cyan.
    const int main = row / 2;
    const int next = (main + 1) % 3;
    const int last = (main + 2) % 3;
    BYTE channels[3] = {};
    if (column < 4)
        channels[main] = kShades[column];
    else
    {
        // Column 5 of row 0 has the tint 128 and becomes (255, 128, 128).
        channels[main] = 255;
        channels[next] = channels[last] = kTints[column - 4];
    }
    // This follows both branches because it copies the main channel's final value. Column 5 of row
    // 1 turns from (255, 128, 128) into (255, 255, 128), and column 2 of that row is (128, 128,
    // 0).
    if (row % 2 == 1)
        channels[next] = channels[main];
    return RGB(channels[0], channels[1], channels[2]);
}
} // namespace

CNewColorDlg* CNewColorDlg::pActive = nullptr;

// An edit control sends EN_UPDATE before it draws changed text and EN_CHANGE after, and both lead
// to the same handler. One keystroke can thus run a handler twice, so the handlers must bear
// repetition.
BEGIN_MESSAGE_MAP(CNewColorDlg, CBasicDialog)
    ON_WM_CREATE()
    ON_MESSAGE(WM_QUERYDRAGICON, &CNewColorDlg::OnQueryDragIcon)
    ON_MESSAGE(WM_USER_COLOR_CHANGED, &CNewColorDlg::OnUserColorChanged)
    ON_BN_CLICKED(IDC_COLOUR_DIALOG_ADD_CUSTOM, &CNewColorDlg::OnColordlgAddcustom)
    ON_COMMAND(ID_HELP, &CNewColorDlg::OnHelp)
    ON_EN_CHANGE(IDC_COLOUR_DIALOG_RED, &CNewColorDlg::OnChangeColordlgR)
    ON_EN_UPDATE(IDC_COLOUR_DIALOG_RED, &CNewColorDlg::OnChangeColordlgR)
    ON_EN_CHANGE(IDC_COLOUR_DIALOG_GREEN, &CNewColorDlg::OnChangeColordlgG)
    ON_EN_UPDATE(IDC_COLOUR_DIALOG_GREEN, &CNewColorDlg::OnChangeColordlgG)
    ON_EN_CHANGE(IDC_COLOUR_DIALOG_BLUE, &CNewColorDlg::OnChangeColordlgB)
    ON_EN_UPDATE(IDC_COLOUR_DIALOG_BLUE, &CNewColorDlg::OnChangeColordlgB)
    ON_EN_CHANGE(IDC_COLOUR_DIALOG_HUE, &CNewColorDlg::OnChangeColordlgH)
    ON_EN_UPDATE(IDC_COLOUR_DIALOG_HUE, &CNewColorDlg::OnChangeColordlgH)
    ON_EN_CHANGE(IDC_COLOUR_DIALOG_SATURATION, &CNewColorDlg::OnChangeColordlgS)
    ON_EN_UPDATE(IDC_COLOUR_DIALOG_SATURATION, &CNewColorDlg::OnChangeColordlgS)
    ON_EN_CHANGE(IDC_COLOUR_DIALOG_LIGHTNESS, &CNewColorDlg::OnChangeColordlgL)
    ON_EN_UPDATE(IDC_COLOUR_DIALOG_LIGHTNESS, &CNewColorDlg::OnChangeColordlgL)
    ON_BN_CLICKED(IDC_COLOUR_DIALOG_LINK, &CNewColorDlg::OnChkLinkColors)
END_MESSAGE_MAP()

CNewColorDlg::CNewColorDlg(COLORREF initial, DWORD flags, CWnd* parent)
    : CBasicDialog(IDD_COLOUR_DIALOG, parent), m_initial(initial)
{
    m_chooser.lStructSize = kChooserRecordSize;
    // This is the shared array itself and not a copy, so what OnOK stores through it is what the
    // next dialog starts with.
    m_chooser.lpCustColors = GetSavedCustomColors();
    m_chooser.rgbResult = initial;
    m_chooser.Flags = flags | (initial != 0 ? CC_RGBINIT : 0);
    // Found now, so that the resource lock is not held while the user picks.
    const CTeskResourceManager resources(kControlsModule);
    InitModalIndirect(FindTemplate(), parent);
}

// Out of line, so that a host that destroys the dialog needs none of the inner controls that it holds.
CNewColorDlg::~CNewColorDlg() = default;

COLORREF* CNewColorDlg::GetSavedCustomColors()
{
    return CColorDialog::GetSavedCustomColors();
}

INT_PTR CNewColorDlg::DoModal()
{
    // Set before the loop starts, so that OnInitDialog and the handlers already run with the
    // pointer in place.
    pActive = this;
    const INT_PTR result = CBasicDialog::DoModal();
    pActive = nullptr;
    // A dialog object may outlive its loop; once closed it must not keep the host's picks from the dropper below.
    WithdrawColorDropper();
    return result;
}

void CNewColorDlg::SetActiveColor(COLORREF colour)
{
    if (pActive)
        pActive->SetColor(colour, true);
}

// Goes through pActive and not through this object, so a pick outside a modal loop has no effect.
void CNewColorDlg::OnColorDropper(COLORREF colour, short)
{
    SetActiveColor(colour);
}

int CNewColorDlg::OnCreate(CREATESTRUCT* creation)
{
    // Creation is refused only by -1; any other result of the base class is turned into 0, which
    // lets it go on.
    return CBasicDialog::OnCreate(creation) == -1 ? -1 : 0;
}

BOOL CNewColorDlg::OnInitDialog()
{
    CBasicDialog::OnInitDialog();
    // Walks the ids from red to lightness, which must stay consecutive. Mode 0 adds the
    // digits-only style, and any other mode removes it so that A to F can be typed.
    for (int id = IDC_COLOUR_DIALOG_RED; id <= IDC_COLOUR_DIALOG_LIGHTNESS; ++id)
        if (CWnd* field = GetDlgItem(id))
            field->ModifyStyle(m_displayMode != 0 ? ES_NUMBER : 0, m_displayMode != 0 ? 0 : ES_NUMBER);
    // The ring gets its colour before its window exists, so it starts out on the initial colour.
    m_colorCtrl.SetColor(m_initial);
    m_colorCtrl.CreateFromPlaceholder(this, ::GetDlgItem(m_hWnd, IDC_COLOUR_DIALOG_RING));
    CreateSwatches();

    // Only a stored 1 means linked. With no entry, or no application object to ask, the default
    // decides.
    const bool linked = AfxGetApp() != nullptr
                            ? AfxGetApp()->GetProfileInt(kProfileSection, kLinkedEntry, kLinkedByDefault) == 1
                            : kLinkedByDefault == 1;
    // This has to come before CreateFields. While the hue field has no window, GetColors works the
    // hue out from the colour; afterwards it would return the field's value, which starts at 0.
    const Color colour = GetColors();
    m_lastHue = colour.hue;
    SetLinkedColors(colour, /*useControlHue=*/false);
    LinkPainters();
    CreateFields();
    CheckDlgButton(IDC_COLOUR_DIALOG_LINK, linked ? BST_CHECKED : BST_UNCHECKED);
    // Setting a check box from code sends no click, so the handler is called directly to give the
    // fields their painters.
    OnChkLinkColors();
    ApplyDisplayModeProfile();
    // The fields were created with the value 0 and get their real numbers here.
    UpdateText(true);
    EnableColorDropper(true);
    return TRUE;
}

void CNewColorDlg::CreateSwatches()
{
    m_initialSwatch.CreateFromPlaceholder(this, ::GetDlgItem(m_hWnd, IDC_COLOUR_DIALOG_INITIAL));
    m_initialSwatch.SetColor(0, m_initial);
    CreateNewColorControl();

    // The grid's dimensions are set before its window is made, and before cells are addressed by
    // index below.
    m_basic.SetGrid(kBasicColumns, kBasicRows);
    m_basic.CreateFromPlaceholder(this, ::GetDlgItem(m_hWnd, IDC_COLOUR_DIALOG_BASIC));
    m_custom.SetGrid(kBasicColumns, kCustomRows);
    m_custom.CreateFromPlaceholder(this, ::GetDlgItem(m_hWnd, IDC_COLOUR_DIALOG_CUSTOM));
    for (int i = 0; i < kCustomCount; ++i)
        if (CColorRadio* cell = m_custom.GetRadio(i))
            cell->SetEditable(true);
    FillBasicColours();
    // Without a shared array, all custom cells start white.
    const COLORREF* saved = m_chooser.lpCustColors;
    for (int i = 0; i < kCustomCount; ++i)
        m_custom.SetColor(i, saved ? saved[i] : kWhite);
}

void CNewColorDlg::FillBasicColours()
{
    // Cell 13 is column 5 of row 1, the pale yellow (255, 255, 128).
    for (int i = 0; i < kBasicColumns * kBasicRows; ++i)
        m_basic.SetColor(i, BasicColour(i % kBasicColumns, i / kBasicColumns));
}

void CNewColorDlg::CreateNewColorControl()
{
    m_newSwatch.CreateFromPlaceholder(this, ::GetDlgItem(m_hWnd, IDC_COLOUR_DIALOG_NEW));
    m_newSwatch.SetColor(0, m_initial);
}

void CNewColorDlg::SetNewColorControl(COLORREF colour)
{
    m_newSwatch.SetColor(0, colour);
}

// Each linked painter gets the addresses of the two other channels of its own triple. One call is
// enough, since SetLinkedColors changes the values in place; the array must therefore live as long
// as the painters.
void CNewColorDlg::LinkPainters()
{
    m_linkedRedPainter.SetGreen(&m_linked[kLinkedGreen]);
    m_linkedRedPainter.SetBlue(&m_linked[kLinkedBlue]);
    m_linkedGreenPainter.SetRed(&m_linked[kLinkedRed]);
    m_linkedGreenPainter.SetBlue(&m_linked[kLinkedBlue]);
    m_linkedBluePainter.SetRed(&m_linked[kLinkedRed]);
    m_linkedBluePainter.SetGreen(&m_linked[kLinkedGreen]);
    m_linkedHuePainter.SetSaturation(&m_linked[kLinkedSaturation]);
    m_linkedHuePainter.SetLuminance(&m_linked[kLinkedLightness]);
    m_linkedSaturationPainter.SetHue(&m_linked[kLinkedHue]);
    m_linkedSaturationPainter.SetLuminance(&m_linked[kLinkedLightness]);
    m_linkedLightnessPainter.SetHue(&m_linked[kLinkedHue]);
    m_linkedLightnessPainter.SetSaturation(&m_linked[kLinkedSaturation]);
}

void CNewColorDlg::CreateFields()
{
    VQnePainter* const plain[kFieldCount] = {&m_redPainter, &m_greenPainter,      &m_bluePainter,
                                             &m_huePainter, &m_saturationPainter, &m_lightnessPainter};
    // The field index serves both as offset from the red id and as index into the painters, so
    // EField, the control ids and the table must keep one order. Index 3 is hue in all three.
    for (int field = 0; field < kFieldCount; ++field)
        m_fields[field].Create(IDC_COLOUR_DIALOG_RED + field, this, kFieldMinimum, kFieldMaximum, /*value=*/0,
                               plain[field], CQNumEdit::kChooseSliderWidth, kFieldMeterHeight, /*timeoutMs=*/0,
                               kQneLinear, kQneWhole, /*showMeter=*/true, /*notify=*/false, XUIControlStyle::Classic,
                               /*showSpinner=*/true);
}

void CNewColorDlg::ApplyDisplayModeProfile()
{
    const CWinApp* app = AfxGetApp();
    // A missing entry reads as 0 and leaves the fields decimal. In hexadecimal mode the value 10
    // is shown as 0A.
    if (!app || static_cast<int>(app->GetProfileInt(kProfileSection, kDisplayModeEntry, 0)) != kHexadecimalDisplay)
        return;
    for (CQNumEdit& field : m_fields)
    {
        field.SetMode(kQneHexadecimal);
        field.SetFormatStr(L"%02X");
    }
}

void CNewColorDlg::OnChkLinkColors()
{
    const bool linked = IsDlgButtonChecked(IDC_COLOUR_DIALOG_LINK) == BST_CHECKED;
    VQnePainter* const painters[2][kFieldCount] = {
        {&m_redPainter, &m_greenPainter, &m_bluePainter, &m_huePainter, &m_saturationPainter, &m_lightnessPainter},
        {&m_linkedRedPainter, &m_linkedGreenPainter, &m_linkedBluePainter, &m_linkedHuePainter,
         &m_linkedSaturationPainter, &m_linkedLightnessPainter}};
    // The check state picks the row, 0 for plain and 1 for linked, and both rows follow the order
    // of EField.
    for (int field = 0; field < kFieldCount; ++field)
        m_fields[field].SetPainter(painters[linked][field]);
    if (m_hWnd)
        Invalidate(FALSE);
}

LRESULT CNewColorDlg::OnUserColorChanged(WPARAM from, LPARAM colour)
{
    // The new-colour swatch only shows the colour; a click on it changes nothing.
    if (reinterpret_cast<HWND>(from) != m_newSwatch.m_hWnd)
        SetColor(static_cast<COLORREF>(colour), true);
    return 1;
}

void CNewColorDlg::OnColordlgAddcustom()
{
    // Changes only the grid; the shared array is not touched before OnOK.
    m_custom.AddCustomColor(GetColor());
}

void CNewColorDlg::OnOK()
{
    if (m_chooser.lpCustColors)
        m_custom.GetColors(m_chooser.lpCustColors, kCustomCount);
    // Stored as 1 or 0 to suit the comparison with 1 in OnInitDialog, and read before the base
    // class ends the dialog.
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(kProfileSection, kLinkedEntry,
                             IsDlgButtonChecked(IDC_COLOUR_DIALOG_LINK) == BST_CHECKED ? 1 : 0);
    CBasicDialog::OnOK();
}

void CNewColorDlg::OnHelp()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(HID_BASE_RESOURCE + IDD_COLOUR_DIALOG, HELP_CONTEXT);
}
