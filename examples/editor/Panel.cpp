#include "Panel.h"

#include "EditorIds.h"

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
    return TRUE;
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
    // The histogram counts in the background, from the picture that it is given, so the old one must not go first.
    m_histogram.AddDIB(nullptr, SColorSpecRGB(), /*summarise=*/false);
    m_picture = std::move(picture);
    m_histogram.AddDIB(&m_picture, SColorSpecRGB(), /*summarise=*/true);
    SetDlgItemText(IDC_PICTURE_NAME, CString::Formatted(L"%s, %d × %d", path.Mid(path.ReverseFind(L'\\') + 1),
                                                        m_picture.GetWidth(), m_picture.GetHeight()));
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

void CPanel::OnSizeEdited()
{
    m_size.CopyEdit();
}

void CPanel::OnHScroll(UINT, UINT, CWnd* bar)
{
    CBuddySliderCtrl::OnScroll(bar);
}
