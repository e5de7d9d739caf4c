#pragma once

#include "frame/Api.h"
#include "framework/bars/ToolBar.h"

/// A tool bar that keeps a shape of several rows and columns when it is docked, by then reporting itself as
/// horizontal whichever edge it lies along. Floating, it has a caption button only while there is room for one.
/// Its buttons send their commands to its owner as WM_COMMAND, as those of any tool bar do; it sends nothing else.
class VELA_CONTROLS_API CTeskToolBar : public CMFCToolBar
{
public:
    CTeskToolBar();

    DWORD GetCurrentAlignment() const override;
    DWORD GetPaneStyle() const override;
    /// One button.
    void GetMinSize(CSize& size) const override;
    /// Goes by the bar's own alignment, not by the argument.
    CSize CalcSize(BOOL verticalDock) override;

protected:
    /// Switches between the true alignment and the horizontal one. Returns the earlier setting.
    bool ReportActual(bool actual) { return std::exchange(m_reportActual, actual); }

    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes);
    afx_msg void OnNcPaint();

    DECLARE_MESSAGE_MAP()

private:
    bool PosesAsHorizontal() const { return !m_reportActual && !IsFloating(); }
    void FitCaptionButton(int width);

    bool m_reportActual = true;
    int m_columnCount = 1;
    int m_widthForCaptionButton;
    CSize m_cachedSize;
};
