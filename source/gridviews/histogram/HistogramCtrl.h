#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"
#include "framework/Scope.h"
#include "gridviews/histogram/HistogramStatistics.h"

/// Whether histograms count in the background and compose their plot in memory. It is the profile's
/// [Histogram] EnableImprovement, on by default, as it was at the first call.
bool IsHistogramImprovementEnabled();

/// Shows an image's histogram in up to seven channels, named by Histogram::MaskOf; at first none is enabled.
///
/// As the user points at a level or drags over a range, the parent is sent the registered message
/// "Tesk_Histogram_Bin_Change". Its lParam is the control's BinAccum, or null while nothing has been counted.
///
/// Call it on the user-interface thread only. While a count runs in the background, the work item owns the image, the
/// counts and the summary: no bins are drawn, nothing is sent, and the operations that need them wait.
class VELA_CONTROLS_API CHistogramCtrl : public CStatic
{
public:
    CHistogramCtrl();
    ~CHistogramCtrl() override;

    /// Replaces the parent's placeholder of that id. For the flags see HistogramLayout.h.
    virtual BOOL Create(CWnd* parent, UINT id, DWORD modeFlags);

    /// Adds an image to the counts so far; null leaves no data. Its pixels must not change until it is counted.
    /// With `summarise`, which needs a window, the count runs in the background and is then shown; without, it is done
    /// at once. A count that is still running is aborted, and all earlier counts go with it.
    void AddDIB(const CRowIterator* image, const SColorSpecRGB& space, bool summarise);
    /// The next image starts from empty bins.
    void ResetDIB(bool redraw);
    void RecalcSummary();
    /// Null while nothing has been counted.
    BinAccum* GetHistoDIBInfo();

    /// Gives a copy of the counts, laid out as Histogram::SCounts, which the caller frees with delete[].
    bool GetValuesData(long* size, unsigned char** data);
    /// Shows counts that GetValuesData gave, and sends their statistics.
    bool SetValuesData(const unsigned char* data);

    /// These two refuse a mask that is not one channel's.
    bool EnableChannel(WORD mask, bool enable);
    bool SetChannelColor(WORD mask, COLORREF line);
    void SetEnabledChannels(WORD mask);
    /// Shows at the next paint.
    void SetBackgroundColor(COLORREF colour) { m_background = colour; }
    void SetHistoModeFlags(DWORD flags);
    DWORD GetHistoModeFlags() const { return m_modeFlags; }
    /// The next paint lays the plot out anew.
    void ForceArrayRecalc() { m_laidOutSize = CSize(); }

protected:
    static constexpr long kNoColumn = -1;

    /// Sends the statistics of the bins between two client columns; of no range when both are kNoColumn.
    void AccumulateBinValues(long fromX, long toX);
    void CalcOffsetArrays(CRect client);
    void RebuildData();
    /// The work item of a count in the background.
    static DWORD ThreadRebuildData(CHistogramCtrl* control);

    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCaptureChanged(CWnd* gaining);

    DECLARE_MESSAGE_MAP()

private:
    bool CountsInBackground() const { return m_idle != nullptr; }
    /// False when a count is still running after that time.
    bool WaitForCount(DWORD timeoutMs = INFINITE) const;
    bool ReplaceImage(const CRowIterator* image);
    void StartCount();
    // The work item's forms of ResetDIB and RecalcSummary, which neither wait nor touch the window.
    void DropCounts();
    void UpdateSummary();
    void Trace(const wchar_t* function, const wchar_t* format, const void* image = nullptr) const;
    void DrawBins(CDC& dc, const CRect& client) const;

    static Histogram::PerChannel<COLORREF> sm_fillColours;

    // The work item's, while a count runs
    CRowIteratorBands m_image;
    SColorSpecRGB m_colourSpace;
    Histogram::CPixelCounter m_counter;
    Histogram::SCounts m_counts;
    bool m_valid = false;
    BinAccum m_statistics;
    Histogram::PerChannel<bool> m_enabled{};
    Histogram::PerChannel<UINT> m_displayMaxima{};
    HWND m_windowToRedraw = nullptr;

    // Shared with it
    CUniqueHandle m_idle; ///< signalled while no count runs; null when there is no counting in the background
    std::atomic<bool> m_abort = false;
    std::atomic<bool> m_ready = false; ///< the bins may be drawn

    Histogram::PerChannel<COLORREF> m_lineColours{};
    COLORREF m_background;
    DWORD m_modeFlags = 0;
    Histogram::SLayout m_layout;
    CSize m_laidOutSize;
    HCURSOR m_cursor;

    long m_selectionStart = 0;
    long m_selectionEnd = 0;
    bool m_dragging = false;
};
