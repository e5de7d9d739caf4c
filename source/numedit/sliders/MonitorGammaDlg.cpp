#include "numedit/sliders/MonitorGammaDlg.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/Pixels.h"
#include "frame/helpers/Shapes.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "gdi/Color.h"
#include "numedit/NumEditIds.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

BEGIN_MESSAGE_MAP(CMonitorGammaDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_HSCROLL()
    ON_EN_CHANGE(IDC_GAMMA_BLUE_EDIT, &CMonitorGammaDlg::OnChangeBlueedit)
    ON_EN_CHANGE(IDC_GAMMA_GREEN_EDIT, &CMonitorGammaDlg::OnChangeGreenedit)
    ON_EN_CHANGE(IDC_GAMMA_RED_EDIT, &CMonitorGammaDlg::OnChangeRededit)
    ON_BN_CLICKED(IDC_GAMMA_LINK, &CMonitorGammaDlg::OnLink)
    ON_BN_CLICKED(IDC_GAMMA_RESET, &CMonitorGammaDlg::OnReset)
END_MESSAGE_MAP()

namespace
{
// Positions are hundredths of a gamma.
constexpr double kPositionsPerUnit = 100;
constexpr int kLowest = 25;
constexpr int kNeutral = 100;
constexpr int kHighest = 500;
constexpr int kTickInterval = 20;
/// Far outside the range, and still an int in hundredths.
constexpr double kLargestTyped = 1e6;

struct SBand
{
    COLORREF full;
    COLORREF half;
};
constexpr std::array<SBand, 4> kBands{{{RGB(255, 0, 0), RGB(128, 0, 0)},
                                       {RGB(0, 255, 0), RGB(0, 128, 0)},
                                       {RGB(0, 0, 255), RGB(0, 0, 128)},
                                       {RGB(255, 255, 255), RGB(128, 128, 128)}}};

/// The hundredths in a text, with further digits cut off. What is no number counts as 0.
int ParseHundredths(const CString& text)
{
    const double value = std::wcstod(text, nullptr);
    if (std::isnan(value))
        return 0;
    // The double nearest to 2.3 lies just below it, so truncating the product would lose a hundredth.
    const double size = std::min(std::abs(value), kLargestTyped);
    const double nearest = std::round(size * kPositionsPerUnit);
    return static_cast<int>(std::copysign(nearest / kPositionsPerUnit > size ? nearest - 1 : nearest, value));
}

CString FormatGamma(double gamma)
{
    return CString::Formatted(L"%.2f", gamma);
}
} // namespace

BOOL CMGSliderCtrl::FromEdit(CString& text, int* position)
{
    if (text.IsEmpty())
        return FALSE;
    *position = std::min(ParseHundredths(text), kHighest);
    return TRUE;
}

void CMGSliderCtrl::ToEdit(CString& text, int position)
{
    text = FormatGamma(std::min(position, kHighest) / kPositionsPerUnit);
}

CMonitorGammaDlg::CMonitorGammaDlg(CWnd* parent)
    : CDialog(IDD_MONITOR_GAMMA, parent), m_red{IDC_GAMMA_RED_SLIDER, IDC_GAMMA_RED_EDIT, m_redGamma},
      m_green{IDC_GAMMA_GREEN_SLIDER, IDC_GAMMA_GREEN_EDIT, m_greenGamma}, m_blue{IDC_GAMMA_BLUE_SLIDER,
                                                                                  IDC_GAMMA_BLUE_EDIT, m_blueGamma}
{
    const CTeskResourceManager resources(kControlsModule);
    InitModalIndirect(FindTemplate());
}

void CMonitorGammaDlg::DoDataExchange(CDataExchange* exchange)
{
    for (SChannel* channel : Channels())
        DDX_Control(exchange, channel->editId, channel->edit);
    DDX_Check(exchange, IDC_GAMMA_LINK, m_linked);
}

BOOL CMonitorGammaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (SChannel* channel : Channels())
    {
        CMGSliderCtrl& slider = channel->slider;
        slider.SubclassDlgItem(channel->sliderId, this);
        for (SChannel* other : Channels())
        {
            if (other != channel)
                slider.AddToGang(&other->slider);
        }
        slider.SetBuddy(&channel->edit);
        // These two also make the slider forget an earlier run of the dialog.
        slider.SetLinked(FALSE);
        slider.SetRangeResync(kLowest, kHighest);
        slider.SetTicFreq(kTickInterval);
    }
    for (SChannel* channel : Channels())
        channel->edit.SetWindowText(FormatGamma(channel->gamma));
    ApplyLink();
    return TRUE;
}

void CMonitorGammaDlg::OnChangeBlueedit()
{
    TakeTypedGamma(m_blue);
}

void CMonitorGammaDlg::OnChangeGreenedit()
{
    TakeTypedGamma(m_green);
}

void CMonitorGammaDlg::OnChangeRededit()
{
    TakeTypedGamma(m_red);
}

void CMonitorGammaDlg::TakeTypedGamma(SChannel& channel)
{
    const int typed = ParseHundredths(channel.edit.GetWindowText());
    const int position = std::clamp(typed, kLowest, kHighest);
    channel.gamma = position / kPositionsPerUnit;
    if (position != typed)
        channel.edit.SetWindowText(FormatGamma(channel.gamma));
    channel.slider.CopyEdit();
    InvalidateRect(PreviewFrame(), /*erase=*/FALSE);
}

void CMonitorGammaDlg::OnHScroll(UINT code, UINT position, CWnd* bar)
{
    auto* slider = dynamic_cast<CGangedSliderCtrl*>(bar);
    if (!slider)
        return CDialog::OnHScroll(code, position, bar);
    // The gammas follow through the edit boxes' EN_CHANGE.
    slider->Update();
    InvalidateRect(PreviewFrame(), /*erase=*/FALSE);
}

void CMonitorGammaDlg::OnLink()
{
    m_linked = !m_linked;
    ApplyLink();
}

void CMonitorGammaDlg::ApplyLink()
{
    for (SChannel* channel : Channels())
        channel->slider.SetLinked(m_linked);
}

void CMonitorGammaDlg::OnReset()
{
    for (SChannel* channel : Channels())
        channel->slider.SetPos(kNeutral);
    // Linking anew drops the distances that the sliders had from each other.
    ApplyLink();
    for (SChannel* channel : Channels())
        channel->slider.Update();
}

CRect CMonitorGammaDlg::PreviewFrame() const
{
    const CWnd* frame = GetDlgItem(IDC_GAMMA_PREVIEW);
    return frame ? frame->GetRectInParent() : CRect();
}

void CMonitorGammaDlg::OnPaint()
{
    CPaintDC target(this);
    const CRect preview = Deflated(PreviewFrame(), 1);
    CMemDC buffer(target, preview);
    CDC& dc = buffer.GetDC();

    const CTeskResourceManager resources(kControlsModule);
    CBitmap pattern;
    pattern.LoadBitmap(IDB_GAMMA_DITHER);
    CBrush dither;
    dither.CreatePatternBrush(pattern);

    const int bandHeight = preview.Height() / static_cast<int>(kBands.size());
    const CSize patchInset(preview.Width() / 5, bandHeight / 4);
    int top = preview.top;
    for (const SBand& band : kBands)
    {
        CRect rect(preview.left, top, preview.right, &band == &kBands.back() ? preview.bottom : top + bandHeight);
        top = rect.bottom;
        // A monochrome pattern is drawn in the text and background colours.
        dc.SetTextColor(band.full);
        dc.SetBkColor(kBlack);
        dc.FillRect(rect, dither);
        rect.DeflateRect(patchInset.cx, patchInset.cy);
        dc.FillSolidRect(rect, GammaCorrectRGB(band.half, m_redGamma, m_greenGamma, m_blueGamma));
    }
}
