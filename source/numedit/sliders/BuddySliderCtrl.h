#pragma once

#include "numedit/sliders/CustomSlider.h"

/// A slider that keeps an edit box, its buddy, in step. The dialog wires the two: it calls OnScroll from its
/// WM_HSCROLL or WM_VSCROLL handler, and CopyEdit when the buddy sends EN_CHANGE.
///
/// Unless a buddy is set, the first CopyEdit takes the edit box before the slider in the tab order.
class VELA_CONTROLS_API CBuddySliderCtrl : public CCustomSlider
{
    DECLARE_DYNAMIC(CBuddySliderCtrl)

public:
    /// Calls Update when the sender of a scroll message is a buddy slider.
    static void OnScroll(CWnd* bar);

    /// The parent's child with that id, if there is one.
    void SetBuddy(int id);
    void SetBuddy(CEdit* edit);
    /// Sets the range and applies the buddy's value within it.
    void SetRangeResync(int minimum, int maximum);
    /// The ticks are drawn on the parent, which also erases them. Interval 0 marks only the ends and the middle.
    void ShowTicks(bool show, int interval);
    void SetTickHeight(int pixels) { m_tickHeight = pixels; }

    /// Converts a text to a position. FALSE for an empty text.
    virtual BOOL FromEdit(CString& text, int* position);
    virtual void ToEdit(CString& text, int position);
    /// Writes the position into the buddy.
    virtual void Update();
    /// Moves the slider, within its range. The three that follow return whether it moved.
    virtual BOOL Edit(int position);
    virtual BOOL Edit(CString text);
    /// Takes over the buddy's text, unless that is what was last written or taken.
    virtual BOOL CopyEdit();

protected:
    void FindBuddy();
    void DrawTicks(CWnd* parent);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    CString m_lastText;
    bool m_buddyPending = true;
    HWND m_buddy = nullptr;
    int m_tickInterval = 0;
    int m_tickHeight = 4;
    bool m_showTicks = false;
};

/// A buddy slider whose edit box shows the position mirrored within the range.
class VELA_CONTROLS_API CReversedSliderCtrl : public CBuddySliderCtrl
{
public:
    BOOL FromEdit(CString& text, int* position) override;
    void ToEdit(CString& text, int position) override;

private:
    int Mirror(int value) const;
};
