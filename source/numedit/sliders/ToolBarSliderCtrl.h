#pragma once

#include "framework/CommonControls.h"

class CToolBarSliderButton;

/// The track bar of a tool-bar slider button. It draws itself in the skin and passes the user's changes to its button.
class CToolBarSliderCtrl : public CSliderCtrl
{
public:
    explicit CToolBarSliderCtrl(CToolBarSliderButton& button) : m_button(button) {}

    bool IsVertical() const { return GetStyle() & TBS_VERT; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    enum class EReport
    {
        Never,
        IfMoved,
        Always
    };

    /// Lets the track bar handle the current message, and then tells the button.
    void HandleInput(EReport report);
    BYTE Alpha() const;
    void DrawChannel(CDC& dc, CRect rect) const;
    void DrawThumb(const NMCUSTOMDRAW& item) const;

    CToolBarSliderButton& m_button;
};
