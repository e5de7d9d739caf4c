#pragma once

#include "framework/Wnd.h"

#include <optional>

class CBasePane;

/// The signs on caption buttons and drop buttons.
class VELA_PLATFORM_API CMenuImages
{
public:
    enum IMAGES_IDS
    {
        IdArrowDown = 0,
        /// The down arrow of a combo box's button: the whole width of the square.
        IdArrowDownLarge = 13,
    };
    /// The ink of a sign.
    enum IMAGE_STATE
    {
        ImageBlack = 0,
        ImageGray = 1,
        ImageLtGray = 2,
        ImageWhite = 3,
        ImageBlack2 = 4,
    };

    static CSize Size();
    /// `rows` rows of the arrow, each one pixel narrower on both sides, centred at the point. Without a count, half
    /// of Size().
    static void DrawArrowDown(CDC& dc, CPoint centre, COLORREF colour, int rows = 0);
    /// Draws the sign in a square of Size() whose top-left corner is `at`. An unknown sign draws nothing.
    static void Draw(CDC* dc, IMAGES_IDS id, const CPoint& at, IMAGE_STATE state = ImageBlack);
};

/// A button in the caption of a mini frame, known by its hit-test code.
class VELA_PLATFORM_API CMFCCaptionButton
{
public:
    static constexpr int m_nButtonMargin = 2;

    explicit CMFCCaptionButton(UINT hit) : m_hit(hit) {}

    static CSize GetSize();
    UINT GetHit() const { return m_hit; }

private:
    UINT m_hit;
};

/// The window that a pane floats in. The user moves it by its caption and re-wraps the pane by dragging its sides.
/// The caption has room for one button, which posts the pane's owner WM_COMMAND with the pane's id.
class VELA_PLATFORM_API CPaneFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CPaneFrameWnd)

public:
    explicit CPaneFrameWnd(CBasePane& pane) : m_pane(pane) {}

    BOOL Create();
    /// Offers the pane a width, and fits the frame around it at a screen position.
    void Place(CPoint topLeft, int paneWidth);

    void AddButton(UINT hit);
    void RemoveButton(UINT hit);
    /// Null when the caption has no such button.
    const CMFCCaptionButton* FindButton(UINT hit) const;
    /// In client coordinates; empty without a button.
    CRect GetButtonRect() const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg LRESULT OnSizing(WPARAM edge, LPARAM rect);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* limits);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnClose() {}

    DECLARE_MESSAGE_MAP()

private:
    CRect CaptionRect() const;
    /// What the border and the caption add to the pane's size.
    CSize Surround() const;

    CBasePane& m_pane;
    std::optional<CMFCCaptionButton> m_button;
};
