#pragma once

#include "controls/tips/ToolTipWnd.h"
#include "frame/Api.h"
#include "gdi/canvas/QPath.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class CQDC;

/// What the owner of a chart implements for it to have tips.
class CHistogramContainer
{
public:
    /// The text for the value under the mouse. False hides the tip.
    virtual bool GetToolTipText(int index, CString& text) = 0;

protected:
    ~CHistogramContainer() = default;
};

/// Charts up to two groups of up to five series as smooth curves or areas. Each group is scaled to the window's height
/// and zoomed on its own. The first series fixes, for good, how many values every series has.
///
/// A series' colours are COLORREFs with an alpha in the top byte; one with alpha 0 is not drawn. No change invalidates
/// the window, so call Invalidate after the last. An index that does not exist is ignored. It sends nothing.
class VELA_CONTROLS_API CHistogramWnd : public CWnd
{
public:
    /// What is done to the values of an area.
    enum EMode : int
    {
        kNormalizeArea = 0, ///< scaled to add up to the series' area parameter
        kClip = 1,          ///< held to the mode's parameter
        kUnchanged = 2,
    };
    static constexpr int kFailed = -1;

    CHistogramWnd();
    ~CHistogramWnd() override;

    /// Replaces the parent's placeholder of that id. The container is borrowed and may be null.
    bool Create(UINT id, CWnd* parent, DWORD background, CHistogramContainer* container);

    /// Returns the group's index, or kFailed.
    int AddGroup();
    /// Copies at least two values. Returns the series' index in its group, or kFailed. Its maximum, to which the group
    /// is scaled, is its largest value unless one is given.
    int AddSeries(int group, const double* values, UINT count, DWORD fill, DWORD stroke, double areaParameter,
                  bool area, bool useMaximum, double maximum);
    int AddSeries(int group, const BYTE* values, UINT count, DWORD fill, DWORD stroke, double areaParameter, bool area,
                  bool useMaximum, double maximum);
    int AddSeries(int group, const UINT* values, UINT count, DWORD fill, DWORD stroke, double areaParameter, bool area,
                  bool useMaximum, double maximum);
    /// Returns the index of the group, not of the series; or kFailed.
    int UpdateSeries(int group, int series, const double* values, UINT count, bool area, bool useMaximum,
                     double maximum);
    int UpdateSeries(int group, int series, const BYTE* values, UINT count, bool area, bool useMaximum, double maximum);
    int UpdateSeries(int group, int series, const UINT* values, UINT count, bool area, bool useMaximum, double maximum);
    /// Removes the groups. Their picture stays until the next series is added.
    void ClearAll() { m_groups.clear(); }

    void SetSeriesColors(int group, int series, DWORD fill, DWORD stroke);
    /// A hidden series still counts for its group's scale.
    void SetSeriesVisibility(int group, int series, bool visible);

    /// kFailed for a group that does not exist.
    double GetZoom(int group) const;
    void ResetZoom(int group);
    /// A positive factor multiplies the zoom, and a negative one divides it by its size.
    void UpdateZoom(int group, double factor);

    void SetUseArrowCursor(bool useArrow) { m_useArrowCursor = useArrow; }
    /// For the series that are added or updated from now on.
    void SetVerticalMode(EMode mode, double parameter);

protected:
    void Render(const CRect& chart);

    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCaptureChanged(CWnd* gaining);

    DECLARE_MESSAGE_MAP()

private:
    struct SSeries
    {
        DWORD fill;
        DWORD stroke;
        double areaParameter;
        bool visible = true;
        double maximum = 0;
        CQPath path{}; ///< x is a value's index and y the value
    };
    struct SGroup
    {
        double zoom = 1;
        std::vector<SSeries> series;
    };

    bool HasGroup(int group) const { return group >= 0 && group < std::ssize(m_groups); }
    SSeries* FindSeries(int group, int series);
    void SetValues(SSeries& series, std::span<const double> given, bool area, bool useMaximum, double maximum);
    void RenderGroup(const SGroup& group);
    void ShowTipFor(CPoint point);
    void EndHover();
    void HideTip();

    std::vector<SGroup> m_groups;
    UINT m_valueCount = 0; ///< 0 until the first series
    EMode m_verticalMode = kNormalizeArea;
    double m_verticalParameter = 0;

    std::unique_ptr<CQDC> m_canvas;
    CRect m_chartRect;     ///< where the canvas was rendered for
    COLORREF m_background; ///< white until Create gives the host's
    bool m_dirty = true;

    HCURSOR m_chartCursor;
    bool m_useArrowCursor = false;
    CHistogramContainer* m_container = nullptr;
    CToolTipWnd m_tip;
    std::optional<CPoint> m_lastTipPoint; ///< on the screen
};
