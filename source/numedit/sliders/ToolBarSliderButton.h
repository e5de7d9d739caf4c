#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"
#include "framework/bars/ToolBarButton.h"

#include <memory>
#include <vector>

class CToolBarSliderCtrl;

/// A tool-bar button that is a slider, with its text as a caption. All buttons with the same command id, on any tool
/// bar, share their range and value. When the user moves one, its owner gets WM_COMMAND with that id.
class VELA_CONTROLS_API CToolBarSliderButton : public CMFCToolBarButton
{
    DECLARE_SERIAL(CToolBarSliderButton)

public:
    CToolBarSliderButton();
    /// `style` adds track-bar styles. `width` is the slider's length; 0 means 150 pixels.
    CToolBarSliderButton(UINT id, int image, const wchar_t* text = nullptr, DWORD style = 0, int width = 0);
    ~CToolBarSliderButton() override;

    /// The position of the first slider with that id that has a window; -1 when there is none.
    static int GetPos(UINT id);

    void SetRange(int minimum, int maximum);
    void GetRange(int& minimum, int& maximum) const;
    void SetValue(int value, BOOL notify = TRUE);
    int GetValue() const { return m_value; }

    void SetDrawBorder(bool draw) { m_drawBorder = draw; }
    /// Whether the caption comes before the slider or after it.
    void SetTextFront(bool front) { m_textFront = front; }
    /// For sliders that are created from now on; borrowed. Without one, the tool bar's top-level frame is told, or
    /// where there is no frame the tool bar, which tells its own owner.
    void SetOwner(CWnd* owner) { m_owner = owner; }

    /// After the base's data: width, style, minimum, maximum and value.
    void Serialize(CArchive& archive) override;
    void CopyFrom(const CMFCToolBarButton& source) override;
    void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                BOOL customiseMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                BOOL greyDisabled = TRUE) override;
    SIZE OnCalculateSize(CDC* dc, const CSize& defaultSize, BOOL horizontal) override;
    void OnChangeParentWnd(CWnd* parent) override;
    void OnMove() override;
    void OnSize(int size) override;
    HWND GetHwnd() override;
    BOOL CanBeStretched() const override { return TRUE; }
    BOOL HaveHotBorder() const override { return FALSE; }
    void OnShow(BOOL show) override;

private:
    /// This button, which need not be on a tool bar, and the others with its id.
    std::vector<CToolBarSliderButton*> SelfAndTwins();
    bool IsSliderShown() const;
    bool IsVertical() const { return m_style & TBS_VERT; }
    void DrawCaption(CDC& dc, const CRect& rect);

    const std::unique_ptr<CToolBarSliderCtrl> m_slider;
    int m_width;
    DWORD m_style;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_value = 0;
    bool m_drawBorder = false;
    bool m_textFront = true;
    CWnd* m_owner = nullptr;
};
