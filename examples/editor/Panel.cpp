#include "Panel.h"

#include "BrightnessDialog.h"
#include "EditorIds.h"
#include "LayerDrop.h"

#include "frame/dialogs/OptionalWarning.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "gridviews/histogram/HistogramCounts.h"

#include <commdlg.h>

namespace
{
constexpr int kDefaultOpacity = 100;
constexpr int kDefaultSize = 12;
constexpr int kLargestSize = 500;
constexpr COLORREF kPlotBackground = RGB(0x22, 0x22, 0x22);

/// The layers palette's lines, and its one hosted control: an eye that stands before the text.
constexpr int kLayerLineHeight = 22;
constexpr int kLayerTab = 1;
constexpr int kLayerSet = 0;
constexpr int kEye = 1;
constexpr CRect kEyeRect(2, 3, 18, 19);

/// The layers of the palette, top first, with their levels: a group's layers follow it one level deeper.
constexpr struct
{
    const wchar_t* name;
    int level;
} kLayers[] = {
    {L"Title", 0}, {L"Foreground", 0}, {L"Flowers", 1}, {L"Grass", 1}, {L"Sky", 0}, {L"Background", 0},
};

constexpr EWarnType kResetWarning{1};
/// Its switch is value 1 of the preferences' warnings; see Editor.cpp.
constexpr int kResetWarningSwitch = 1;

// The columns: type, message, caption (0 for the program's name), switch, buttons, default answer, always shown.
COptionalWarning::SWarningInfo g_warnings[] = {
    {kResetWarning, IDS_RESET_WARNING, 0, kResetWarningSwitch, MB_YESNO, IDYES, false},
};

constexpr wchar_t kPictureFilter[] = L"Pictures (*.bmp, *.png, *.jpg)\0*.bmp;*.png;*.jpg;*.jpeg\0All files\0*.*\0";

CString AskForPicture(CWnd& owner)
{
    wchar_t path[MAX_PATH] = {};
    OPENFILENAME request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = ::GetAncestor(owner.m_hWnd, GA_ROOT);
    request.lpstrFilter = kPictureFilter;
    request.lpstrFile = path;
    request.nMaxFile = MAX_PATH;
    request.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return ::GetOpenFileName(&request) ? path : L"";
}
} // namespace

BEGIN_MESSAGE_MAP(CPanel, CDialog)
    ON_WM_HSCROLL()
    ON_EN_CHANGE(IDC_SIZE_EDIT, &CPanel::OnSizeEdited)
    ON_BN_CLICKED(IDC_OPEN, &CPanel::OnOpen)
    ON_BN_CLICKED(IDC_RESET, &CPanel::OnReset)
    ON_BN_CLICKED(IDC_BRIGHTNESS, &CPanel::OnBrightness)
    ON_CONTROL(PickerNotify::kPicked, IDC_BRUSHES, &CPanel::OnBrushPicked)
END_MESSAGE_MAP()

bool CPanel::Create(CWnd* frame)
{
    // The first object hands the table over; later ones use it.
    const COptionalWarning registration(g_warnings, static_cast<int>(std::size(g_warnings)));
    return CDialog::Create(IDD_PANEL, frame) != FALSE;
}

BOOL CPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_opacity.Create(IDC_OPACITY, this, /*minimum=*/0, /*maximum=*/100, kDefaultOpacity);

    m_size.SubclassDlgItem(IDC_SIZE_SLIDER, this);
    m_size.SetUIStyle(XUIControlStyle::Restyled);
    m_size.SetBuddy(IDC_SIZE_EDIT);
    m_size.SetRange(1, kLargestSize);
    SetDlgItemInt(IDC_SIZE_EDIT, kDefaultSize);

    CreatePictureButton();

    m_histogram.Create(this, IDC_HISTOGRAM, /*modeFlags=*/0);
    m_histogram.SetBackgroundColor(kPlotBackground);
    for (int channel : {Histogram::kRed, Histogram::kGreen, Histogram::kBlue})
        m_histogram.EnableChannel(Histogram::MaskOf(channel), true);

    CreateLayers();
    CreateBrushPicker();
    return TRUE;
}

/// The tree takes the place of its placeholder; it needs a tab and a control before its first node.
void CPanel::CreateLayers()
{
    m_layers.Create(IDC_LAYERS, this, /*imageTips=*/true);
    m_layers.SetDefaultLineHeight(XUIScale(kLayerLineHeight));
    m_layers.AddTab(kLayerTab);
    m_layers.AddControl(
        kLayerTab, kEye,
        CRect(XUIScale(kEyeRect.left), XUIScale(kEyeRect.top), XUIScale(kEyeRect.right), XUIScale(kEyeRect.bottom)),
        kControlBitmapButton, kLayerSet, /*rightAlign=*/false);
    m_layers.ShowTab(kLayerTab);
    m_layers.SetNodePlacement(kLayerTab, kLayerSet);
    m_layers.EnableUpdating(false);
    int memento = 0;
    for (const auto& layer : kLayers)
        m_layers.AddNode(++memento, layer.name, layer.level, /*icon=*/0, SNodeInfo::kDefaultColour, kLayerSet);
    m_layers.EnableUpdating(true);
    m_layers.UpdateScrollBars();
}

/// The picker lists the brush tips that the editor writes into the user's folder, with the category box above.
void CPanel::CreateBrushPicker()
{
    const CString folder = BrushFolder();
    if (!MakeBrushTips(folder))
        SetDlgItemText(IDC_BRUSH_NAME, CString::Formatted(CString::FromResource(IDS_NO_BRUSHES), folder));
    m_brushes.m_fileLocations = m_brushFolder.p;
    m_brushes.AddFileType(kBrushFiles);
    m_brushes.AddExtension(L"bmp");
    m_brushes.UpdateList(nullptr);

    CWnd& placeholder = *GetDlgItem(IDC_BRUSHES);
    const CRect place = placeholder.GetRectInParent();
    placeholder.DestroyWindow();
    m_brushPicker.Create(*this, place, IDC_BRUSHES, m_brushes); // the last child, as its placeholder was
}

/// In place of the template's label, whose text becomes the button's name for a screen reader.
void CPanel::CreatePictureButton()
{
    CWnd& label = *GetDlgItem(IDC_OPEN);
    m_open.Create(label.GetWindowText(), WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, CRect(), this, IDC_OPEN);
    m_open.SetWindowPos(label, label.GetRectInParent(), SWP_NOACTIVATE);
    label.DestroyWindow();
    m_open.SetBitmap(IDB_OPEN);
}

void CPanel::Open(const CString& path)
{
    CRowIterator picture;
    if (m_files->ReadImageFile(path, picture) != kTeskSuccess)
    {
        AfxMessageBox(CString::Formatted(CString::FromResource(IDS_NOT_A_PICTURE), path));
        return;
    }
    ShowPicture(std::move(picture));
    GetDlgItem(IDC_BRIGHTNESS)->EnableWindow(TRUE);
    SetDlgItemText(IDC_PICTURE_NAME, CString::Formatted(L"%s, %d × %d", path.Mid(path.ReverseFind(L'\\') + 1),
                                                        m_picture.GetWidth(), m_picture.GetHeight()));
}

void CPanel::ShowPicture(CRowIterator picture)
{
    m_histogram.AddDIB(nullptr, SColorSpecRGB(), /*summarise=*/false);
    m_picture = std::move(picture);
    m_histogram.AddDIB(&m_picture, SColorSpecRGB(), /*summarise=*/true);
}

void CPanel::OnOpen()
{
    if (const CString path = AskForPicture(*this); !path.IsEmpty())
        Open(path);
}

void CPanel::OnReset()
{
    if (COptionalWarning().Present(kResetWarning, /*lockCheckBox=*/false, /*force=*/false, /*extraText=*/nullptr,
                                   this) != IDYES)
        return;
    m_opacity.SetValue(kDefaultOpacity, /*force=*/true, /*notify=*/true);
    SetDlgItemInt(IDC_SIZE_EDIT, kDefaultSize);
}

/// The dialog shows the effect over the picture; after OK the command's repository holds the amount to apply.
void CPanel::OnBrightness()
{
    const CComPtr<CBrightness> command = CBrightness::Make(m_picture);
    CBrightnessDialog dialog(CEffectContext::Make(), command, this);
    if (dialog.DoModal() != IDOK)
        return;
    CRowIterator brightened;
    if (command->Render(m_picture.GetRect(), brightened) == kTeskSuccess)
        ShowPicture(std::move(brightened));
}

void CPanel::OnBrushPicked()
{
    SetDlgItemText(IDC_BRUSH_NAME, m_brushPicker.picker.GetCurSelName());
}

LRESULT CPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_TREE_DROP_QUERY:
    {
        // Anywhere but into the dragged node's own descendants; the tree moves the lines, the panel their levels.
        const auto& drop = *reinterpret_cast<const SDropInfo*>(lParam);
        const int count = m_layers.GetNodeCount(CTreeViewContainer::kNodeAndDescendants, drop.nSourceNode);
        const bool inside = drop.nNode > drop.nSourceNode && drop.nNode < drop.nSourceNode + count;
        return inside ? TreeDropAnswer::kRefused : TreeDropAnswer::kAllowedAndMoved;
    }
    case WM_TREE_REORDER:
        FitLevelsToDrop(m_layers, *reinterpret_cast<const STreeReorderNotify*>(wParam));
        return 0;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

void CPanel::OnSizeEdited()
{
    m_size.CopyEdit();
}

void CPanel::OnHScroll(UINT, UINT, CWnd* bar)
{
    CBuddySliderCtrl::OnScroll(bar);
}
