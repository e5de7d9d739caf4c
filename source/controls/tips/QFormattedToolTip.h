#pragma once

#include "controls/tips/FormattedTipLayout.h"
#include "controls/tips/TipSlot.h"
#include "frame/Api.h"
#include "framework/Wnd.h"
#include "gdi/RowIterator.h"

#include <array>
#include <optional>

/// A tip at the mouse cursor with a title, a text and a picture, or two columns of them. Up to four that are shown
/// together take a quadrant each. Its owner shows and hides it; it sends nothing.
///
/// No setter redraws. Lines of a text end with a line feed, and none may be empty.
class VELA_CONTROLS_API CQFormattedToolTip : public CWnd
{
public:
    CQFormattedToolTip();

    BOOL Create(CWnd* owner);
    /// Copies the pictures, which may be null. Does nothing when there is neither text nor picture, when the cursor
    /// has not moved since the last Show (so Hide first) or, unless `always`, when it is outside the owner.
    void Show(bool always, CRowIterator* picture, bool topMost, CRowIterator* secondPicture);
    /// Drops the pictures and the skin's background. The texts and the sub-picture stay.
    void Hide();

    void UpdateTipText(CString text) { m_text = std::move(text); }
    void UpdateTipText(UINT stringId) { m_text.LoadString(stringId); }
    void UpdateTipTitleText(CString title) { m_title = std::move(title); }
    void UpdateTipTitleText(UINT stringId) { m_title.LoadString(stringId); }
    /// The second column is drawn when it has a title, and has room when Show is given two pictures.
    void UpdateTipText2(CString text) { m_secondText = std::move(text); }
    void UpdateTipTitleText2(CString title) { m_secondTitle = std::move(title); }

    /// The skin's gradient in place of the system's colours, until Hide.
    void ShowBackground(bool skinned) { m_skinned = skinned; }
    /// A small picture for the corner of the others, or null. The tip shares its pixels.
    void SetSubIterator(CRowIterator* image);
    /// Reads the skin's colours again.
    void UpdateColors();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    struct SGradient
    {
        COLORREF start;
        COLORREF end;
    };

    void MakeFont();
    STipContent MeasureContent() const;

    void PaintSkin(CDC& dc, const CRect& client) const;
    void PaintTexts(CDC& dc, const CRect& client) const;
    void PaintPicture(CDC& dc, const CRowIterator& picture, SFormattedTipLayout::EPicturePlace place) const;

    CString m_text;
    CString m_secondText;
    CString m_title;
    CString m_secondTitle;
    CFont m_font;
    std::optional<CRowIterator> m_picture;
    std::optional<CRowIterator> m_secondPicture;
    SFormattedTipLayout m_layout;
    CRowIterator m_subPicture;
    bool m_skinned = false;
    std::array<SGradient, 3> m_bands{}; ///< from the top down
    COLORREF m_skinTextColour = 0;
    CPoint m_lastCursor;
    CTipSlot m_slot;
};
