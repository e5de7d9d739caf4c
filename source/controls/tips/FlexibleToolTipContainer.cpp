#include "controls/tips/FlexibleToolTipContainer.h"

#include "controls/ControlsIds.h"
#include "controls/tips/QFormattedToolTip.h"
#include "controls/tips/TipPreferences.h"
#include "frame/TeskResourceManager.h"
#include "gdi/ColorRef.h"

namespace
{
constexpr int kSwatchSide = 30;
constexpr int kByteDepth = 8;
constexpr DWORD kTopByte = 0xFF000000;

CRowIterator MakeSwatch(const CColorRef& colour)
{
    CRowIterator swatch;
    swatch.Create(kSwatchSide, kSwatchSide, EQPixelFormat::Rgb24, &colour);
    return swatch;
}

CString SampleSizeLine(int count, bool alwaysCount)
{
    if (count < 2)
        return alwaysCount ? LoadControlsString(IDS_TIP_SAMPLED_PIXEL) : CString();
    return CString::Formatted(LoadControlsString(alwaysCount ? IDS_TIP_SAMPLED_SQUARE : IDS_TIP_AVERAGE), count, count);
}
} // namespace

CFlexibleToolTipContainer* CFlexibleToolTipContainer::m_spoMasterToolTipContainer = nullptr;

CFlexibleToolTipContainer::CFlexibleToolTipContainer() = default;

CFlexibleToolTipContainer::CFlexibleToolTipContainer(const CFlexibleToolTipContainer& other) : m_state(other.m_state) {}

CFlexibleToolTipContainer& CFlexibleToolTipContainer::operator=(const CFlexibleToolTipContainer& other)
{
    if (this != &other)
    {
        Destroy();
        m_state = other.m_state;
    }
    return *this;
}

CFlexibleToolTipContainer::~CFlexibleToolTipContainer()
{
    Destroy();
}

void CFlexibleToolTipContainer::Destroy()
{
    HideToolTip();
    if (m_tip)
        m_tip->DestroyWindow();
    m_tip.reset();
}

void CFlexibleToolTipContainer::CreateNewTipMember()
{
    if (m_tip)
        return;
    m_tip = std::make_unique<CQFormattedToolTip>();
    m_tip->Create(CWnd::FromHandle(::GetDesktopWindow()));
}

CQFormattedToolTip& CFlexibleToolTipContainer::Tip()
{
    CreateNewTipMember();
    return *m_tip;
}

void CFlexibleToolTipContainer::ShowToolTip(CWnd* anchor, CRowIterator* picture)
{
    ShowOneColumn(anchor, picture, /*topMost=*/false);
}

void CFlexibleToolTipContainer::ShowImgInfoToolTip(CWnd* anchor)
{
    ShowToolTip(anchor, nullptr);
    Tip().ShowBackground(true);
}

void CFlexibleToolTipContainer::ShowToolTipColor(const CColorRef& colour, int bitDepth, bool details, bool swatch,
                                                 CWnd* anchor, CString* title, int count, bool alwaysCount,
                                                 bool topMost)
{
    m_state.colourTips = ReadShowColourTips().value_or(m_state.colourTips);
    if (!m_state.colourTips && !m_state.dropperTips)
        return;

    const CString text = SampleSizeLine(count, alwaysCount) + GetColorModeTT(colour, bitDepth, details);
    CRowIterator picture = swatch ? MakeSwatch(colour) : CRowIterator();
    CRowIterator* const shown = swatch ? &picture : nullptr;

    const CFlexibleToolTipContainer* master = m_spoMasterToolTipContainer;
    if (master && master != this && master->IsToolTipVisible())
    {
        LendToMaster(text, shown);
        return;
    }
    UpdateTipTitleText(title ? *title : CString());
    UpdateTipText(text);
    ShowOneColumn(anchor, shown, topMost);
}

void CFlexibleToolTipContainer::ShowToolTipColor(DWORD colour, bool details, bool swatch, CWnd* anchor, CString* title,
                                                 int count, bool alwaysCount, bool topMost)
{
    CColorRef wrapped(colour);
    if (details)
        wrapped.SetAlpha((colour & kTopByte) != 0 ? 1 : 0);
    ShowToolTipColor(wrapped, kByteDepth, details, swatch, anchor, title, count, alwaysCount, topMost);
}

void CFlexibleToolTipContainer::ShowToolTipColors(const CColorRef& first, const CColorRef& second, int bitDepth,
                                                  CString firstTitle, CString secondTitle)
{
    CQFormattedToolTip& tip = Tip();
    tip.UpdateTipTitleText(std::move(firstTitle));
    tip.UpdateTipTitleText2(std::move(secondTitle));
    {
        const CEightBitValuesScope narrowColumns;
        tip.UpdateTipText(GetColorModeTT(first, bitDepth, /*details=*/false));
        tip.UpdateTipText2(GetColorModeTT(second, bitDepth, /*details=*/false));
    }
    CRowIterator firstSwatch = MakeSwatch(first);
    CRowIterator secondSwatch = MakeSwatch(second);
    m_state.visible = true;
    tip.Show(/*always=*/true, &firstSwatch, /*topMost=*/false, &secondSwatch);
}

void CFlexibleToolTipContainer::HideToolTip()
{
    m_state.visible = false;
    if (m_tip)
    {
        m_tip->Hide();
        UpdateTipText(CString());
        UpdateTipTitleText(CString());
        ClearSecondColumn();
    }

    CFlexibleToolTipContainer* master = m_spoMasterToolTipContainer;
    if (!m_state.lentToMaster || !master)
        return;
    m_state.lentToMaster = false;
    if (master->m_tip)
    {
        master->UpdateTipText(CString());
        master->SetSubIterator(nullptr);
    }
}

void CFlexibleToolTipContainer::UpdateTipText(CString text)
{
    Tip().UpdateTipText(std::move(text));
}

void CFlexibleToolTipContainer::UpdateTipText(UINT stringId)
{
    Tip().UpdateTipText(stringId);
}

void CFlexibleToolTipContainer::UpdateTipTitleText(CString title)
{
    Tip().UpdateTipTitleText(std::move(title));
}

void CFlexibleToolTipContainer::UpdateTipTitleText(UINT stringId)
{
    Tip().UpdateTipTitleText(stringId);
}

void CFlexibleToolTipContainer::UpdateColors()
{
    if (m_tip)
        m_tip->UpdateColors();
}

void CFlexibleToolTipContainer::ShowOneColumn(CWnd* anchor, CRowIterator* picture, bool topMost)
{
    if (anchor)
        Tip().SetOwner(anchor);
    ClearSecondColumn();
    m_state.visible = true;
    Tip().Show(/*always=*/!anchor, picture, topMost, nullptr);
}

void CFlexibleToolTipContainer::ClearSecondColumn()
{
    Tip().UpdateTipTitleText2(CString());
    Tip().UpdateTipText2(CString());
}

void CFlexibleToolTipContainer::LendToMaster(const CString& text, CRowIterator* swatch)
{
    if (IsToolTipVisible())
        HideToolTip();
    m_spoMasterToolTipContainer->UpdateTipText(text);
    m_spoMasterToolTipContainer->SetSubIterator(swatch);
    m_state.lentToMaster = true;
}

void CFlexibleToolTipContainer::SetSubIterator(CRowIterator* picture)
{
    Tip().SetSubIterator(picture);
}
