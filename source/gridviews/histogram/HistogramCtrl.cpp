// The histogram's data, and its count in the background.
#include "gridviews/histogram/HistogramCtrl.h"

#include "frame/Placeholder.h"
#include "frame/RegisteredMessages.h"
#include "frame/Trace.h"
#include "framework/WinApp.h"
#include "gridviews/GridViewsIds.h"
#include "xui/Colours.h"

#include <cstring>

using namespace Histogram;

namespace
{
constexpr const wchar_t* kAddFunction = L"CHistogramCtrl::AddDIB";
constexpr const wchar_t* kRebuildFunction = L"CHistogramCtrl::RebuildData";
constexpr const wchar_t* kResetFunction = L"CHistogramCtrl::ResetDIB";

// Indexed by EChannel, so the rows must keep its order.
constexpr struct
{
    int line;
    int fill;
} kSkinColours[kChannelCount] = {
    {SkinColour::kHistogramRedLine, SkinColour::kHistogramRedFill},
    {SkinColour::kHistogramGreenLine, SkinColour::kHistogramGreenFill},
    {SkinColour::kHistogramBlueLine, SkinColour::kHistogramBlueFill},
    {SkinColour::kHistogramHueLine, SkinColour::kHistogramHueFill},
    {SkinColour::kHistogramSaturationLine, SkinColour::kHistogramSaturationFill},
    {SkinColour::kHistogramLightnessLine, SkinColour::kHistogramLightnessFill},
    {SkinColour::kHistogramGreyLine, SkinColour::kHistogramGreyFill},
};

// Accepts exactly one known bit: 8 gives channel 3, while 0, 3 and 128 give none.
std::optional<int> ChannelOf(WORD mask)
{
    for (int channel = 0; channel < kChannelCount; ++channel)
    {
        if (mask == MaskOf(channel))
            return channel;
    }
    return std::nullopt;
}
} // namespace

bool IsHistogramImprovementEnabled()
{
    // Without an application object it counts as on.
    static const bool enabled = !AfxGetApp() || AfxGetApp()->GetProfileInt(L"Histogram", L"EnableImprovement", TRUE);
    return enabled;
}

PerChannel<COLORREF> CHistogramCtrl::sm_fillColours;

CHistogramCtrl::CHistogramCtrl()
    : m_background(::GetSysColor(COLOR_BTNFACE)), m_cursor(CWinApp::LoadCursor(IDC_HISTOGRAM_CURSOR))
{
    for (int channel = 0; channel < kChannelCount; ++channel)
    {
        // The fill colours are shared, so a new control sets them for the existing ones too.
        m_lineColours[channel] = XUIGetColor(kSkinColours[channel].line);
        sm_fillColours[channel] = XUIGetColor(kSkinColours[channel].fill);
    }
    // The event is reset by hand, so a wait leaves it signalled: EnableChannel, for one, waits
    // again through RecalcSummary. If it cannot be created, m_idle stays null and images are
    // counted on the calling thread.
    if (IsHistogramImprovementEnabled())
        m_idle.reset(::CreateEvent(nullptr, /*bManualReset=*/TRUE, /*bInitialState=*/TRUE, nullptr));
}

CHistogramCtrl::~CHistogramCtrl()
{
    // The work item holds a bare pointer to this control, so it must have signalled before the
    // members go.
    WaitForCount();
}

BOOL CHistogramCtrl::Create(CWnd* parent, UINT id, DWORD modeFlags)
{
    m_statistics.controlId = id;
    const auto place = SPlaceholder::Remove(parent, id);
    if (!place || !place->Fill(*this, WS_VISIBLE | WS_TABSTOP, AfxRegisterWndClass(CS_DBLCLKS, m_cursor)))
        return FALSE;
    SetHistoModeFlags(modeFlags);
    return TRUE;
}

void CHistogramCtrl::AddDIB(const CRowIterator* image, const SColorSpecRGB& space, bool summarise)
{
    Trace(kAddFunction, L"[%d][0x%x] AddDIB(0x%x)\n", image);
    // The flag stops a running count after a row, and the wait lets its work item drop the counts
    // and signal. Clearing the flag before the wait could let the old count run to its end.
    m_abort = true;
    WaitForCount();
    m_abort = false;

    if (!ReplaceImage(image))
        return;
    m_colourSpace = space;
    if (summarise && CountsInBackground())
    {
        StartCount();
        return;
    }
    // Without `summarise` the means, medians and maxima stay as they were, so several images can
    // be added and then summed up by one RecalcSummary.
    RebuildData();
    m_ready = true;
    if (summarise)
        RecalcSummary();
}

bool CHistogramCtrl::ReplaceImage(const CRowIterator* image)
{
    m_image.Detach();
    // A null image passes as success, so that RebuildData still runs, finds nothing attached and
    // marks the counts invalid.
    if (image && m_image.Attach(*image).Failed())
        return false;
    Trace(kAddFunction, image ? L"[%d][0x%x] New DIB Set(0x%x)\n" : L"[%d][0x%x] Remove existing DIB(0x%x)\n", image);
    return true;
}

void CHistogramCtrl::StartCount()
{
    m_ready = false;
    if (!m_hWnd)
        return;
    // The work item must not read m_hWnd, which changes when the window is destroyed.
    m_windowToRedraw = m_hWnd;
    ::ResetEvent(m_idle.get());
    // The event is already reset at this point. Were it reset after queueing, a quick work item's
    // signal could be wiped out and later waits would never end.
    const auto workItem = [](void* control) { return ThreadRebuildData(static_cast<CHistogramCtrl*>(control)); };
    // When it cannot be queued, the count runs here, which also signals the event again.
    if (!::QueueUserWorkItem(workItem, this, WT_EXECUTEDEFAULT))
        ThreadRebuildData(this);
}

DWORD CHistogramCtrl::ThreadRebuildData(CHistogramCtrl* control)
{
    if (!control)
        return 0;
    control->RebuildData();
    if (control->m_abort)
        control->DropCounts();
    else
    {
        // The summary comes before m_ready, since OnPaint reads the bins and the maxima without
        // waiting once that is set.
        control->UpdateSummary();
        control->m_ready = true;
        if (control->m_windowToRedraw)
            ::InvalidateRect(control->m_windowToRedraw, nullptr, FALSE);
    }
    // From here on, the control may be gone.
    ::SetEvent(control->m_idle.get());
    return 0;
}

bool CHistogramCtrl::WaitForCount(DWORD timeoutMs) const
{
    return !CountsInBackground() || ::WaitForSingleObject(m_idle.get(), timeoutMs) != WAIT_TIMEOUT;
}

void CHistogramCtrl::RebuildData()
{
    Trace(kRebuildFunction, L"[%d][0x%x] RebuildData()\n");
    if (!m_image.IsAttached())
    {
        Trace(kRebuildFunction, L"[%d][0x%x] RebuildData(DIB is not attached)\n");
        m_valid = false;
        return;
    }
    // Valid counts are added to, so two images with 1000 counted pixels each give a total of 2000.
    // After a reset, an abort or a failure the bins start from zero.
    if (!m_valid)
        m_counts = {};
    m_valid = m_counter.Add(m_image, m_colourSpace, m_abort, m_counts);
    Trace(kRebuildFunction, L"[%d][0x%x] End of RebuildData()\n");
}

void CHistogramCtrl::ResetDIB(bool redraw)
{
    WaitForCount();
    DropCounts();
    if (redraw)
        Invalidate();
}

void CHistogramCtrl::DropCounts()
{
    Trace(kResetFunction, L"[%d][0x%x]ResetDIB()\n");
    // The bins keep their old numbers until RebuildData clears them, so m_valid must be checked
    // before they are used.
    m_valid = false;
}

void CHistogramCtrl::RecalcSummary()
{
    WaitForCount();
    UpdateSummary();
    Invalidate();
}

void CHistogramCtrl::UpdateSummary()
{
    std::ranges::fill(m_statistics.reserved, 0);
    if (!m_valid)
        return;
    for (int channel = 0; channel < kChannelCount; ++channel)
    {
        const SSummary summary = Summarise(m_counts.bins[channel]);
        // The maximum depends on whether the channel is enabled, so a change to m_enabled must be
        // followed by a new summary.
        m_displayMaxima[channel] = m_enabled[channel] ? summary.largestWithoutSpikes : summary.largest;
        m_statistics.mean[channel] = summary.mean;
        m_statistics.median[channel] = summary.median;
    }
}

BinAccum* CHistogramCtrl::GetHistoDIBInfo()
{
    WaitForCount();
    return m_valid ? &m_statistics : nullptr;
}

bool CHistogramCtrl::GetValuesData(long* size, unsigned char** data)
{
    // Seven channels of 256 four-byte bins take 7168 bytes, and the total adds 4.
    static_assert(sizeof m_counts == 7172, "hosts keep these buffers");
    WaitForCount();
    *size = 0;
    *data = nullptr;
    if (!m_valid)
        return false;
    *data = new unsigned char[sizeof m_counts];
    std::memcpy(*data, &m_counts, sizeof m_counts);
    *size = sizeof m_counts;
    return true;
}

bool CHistogramCtrl::SetValuesData(const unsigned char* data)
{
    WaitForCount();
    std::memcpy(&m_counts, data, sizeof m_counts);
    // Both flags are set before the summary, because UpdateSummary leaves the means and maxima
    // alone while m_valid is false, and a background-counting control paints no bins until
    // m_ready.
    m_valid = true;
    m_ready = true;
    RecalcSummary();
    AccumulateBinValues(kNoColumn, kNoColumn);
    return true;
}

bool CHistogramCtrl::EnableChannel(WORD mask, bool enable)
{
    const std::optional<int> channel = ChannelOf(mask);
    if (!channel)
        return false;
    // The work item reads m_enabled in UpdateSummary, so it has to finish before the flag changes.
    WaitForCount();
    m_enabled[*channel] = enable;
    RecalcSummary();
    return true;
}

void CHistogramCtrl::SetEnabledChannels(WORD mask)
{
    WaitForCount();
    for (int channel = 0; channel < kChannelCount; ++channel)
        m_enabled[channel] = (mask & MaskOf(channel)) != 0;
    RecalcSummary();
}

bool CHistogramCtrl::SetChannelColor(WORD mask, COLORREF line)
{
    const std::optional<int> channel = ChannelOf(mask);
    if (!channel)
        return false;
    m_lineColours[*channel] = line;
    Invalidate();
    return true;
}

void CHistogramCtrl::SetHistoModeFlags(DWORD flags)
{
    m_modeFlags = flags;
    // Makes the next OnPaint call CalcOffsetArrays, even though the window's size is unchanged.
    ForceArrayRecalc();
    Invalidate();
}

void CHistogramCtrl::AccumulateBinValues(long fromX, long toX)
{
    // Polls instead of waiting, so that moving the mouse during a count does not stall the window.
    if (!WaitForCount(/*timeoutMs=*/0))
        return;
    if (m_valid)
    {
        // A drag can reach column -1, just left of the client area, so a single kNoColumn still
        // makes a range.
        const bool hasRange = fromX != kNoColumn || toX != kNoColumn;
        MeasureRange(m_counts, m_layout, hasRange ? std::optional(SColumnRange(fromX, toX)) : std::nullopt,
                     m_statistics);
    }
    if (const CWnd* parent = GetParent())
        parent->SendMessage(kHistogramBinChangeMessage, 0, m_valid ? reinterpret_cast<LPARAM>(&m_statistics) : 0);
}

void CHistogramCtrl::Trace(const wchar_t* function, const wchar_t* format, const void* image) const
{
    RTRACE(kTraceInfo, function).Trace(format, ::GetCurrentThreadId(), this, image);
}
