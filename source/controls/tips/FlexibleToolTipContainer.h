#pragma once

#include "frame/Api.h"
#include "framework/String.h"

#include <memory>

class CColorRef;
class CQFormattedToolTip;
class CRowIterator;
class CWnd;
struct IQGLMaterial;

/// The ready-made tips of a colour or material control, which keeps one of these as a member. It owns a formatted
/// tip that is made on first use. With an anchor, a tip shows only while the cursor is over that window; no tip hides
/// by itself. A copy has the settings but a tip of its own.
class VELA_CONTROLS_API CFlexibleToolTipContainer
{
public:
    CFlexibleToolTipContainer();
    CFlexibleToolTipContainer(const CFlexibleToolTipContainer& other);
    CFlexibleToolTipContainer& operator=(const CFlexibleToolTipContainer& other);
    virtual ~CFlexibleToolTipContainer();

    /// Hides and destroys the tip. The next show makes another.
    void Destroy();

    /// While the master's tip is visible, the others put their colours into it and open no tip of their own.
    /// The master is borrowed: replace it, or pass null, before it ends.
    static void SetAsMaster(CFlexibleToolTipContainer* master) { m_spoMasterToolTipContainer = master; }
    /// True from a show until HideToolTip.
    bool IsToolTipVisible() const { return m_state.visible; }
    /// Shows colour tips even when the user's preferences switch them off.
    void SetEnableDropperToolTips(bool enable) { m_state.dropperTips = enable; }

    /// The title and the text, with a copy of the picture when there is one.
    void ShowToolTip(CWnd* anchor, CRowIterator* picture);
    /// The title and the text on the skin's background.
    void ShowImgInfoToolTip(CWnd* anchor);
    /// A colour's values, with its alpha or palette index when `details`. A first line gives the sampled square's
    /// side, `count`, when that is 2 or more or when `alwaysCount`. The anchor and the title may be null.
    void ShowToolTipColor(const CColorRef& colour, int bitDepth, bool details, bool swatch, CWnd* anchor,
                          CString* title, int count, bool alwaysCount, bool topMost);
    /// For an 8-bit colour. With `details`, its alpha is 1 when the top byte is not 0, else 0.
    void ShowToolTipColor(DWORD colour, bool details, bool swatch, CWnd* anchor, CString* title, int count,
                          bool alwaysCount, bool topMost);
    /// Two colours side by side, with 8-bit values.
    void ShowToolTipColors(const CColorRef& first, const CColorRef& second, int bitDepth, CString firstTitle,
                           CString secondTitle);
    /// Also forgets the texts, and takes back what was put into the master's tip.
    void HideToolTip();

    /// The text and the title of the next ShowToolTip.
    void UpdateTipText(CString text);
    void UpdateTipText(UINT stringId);
    void UpdateTipTitleText(CString title);
    void UpdateTipTitleText(UINT stringId);
    /// Reads the skin's colours again.
    void UpdateColors();

    /// The printf format for a colour in the notation that the user prefers. An index leaves no room for alpha.
    CString GetColorModeTTFormat(bool alpha, bool indexed);
    CString GetColorModeTT(const CColorRef& colour, int bitDepth, bool details);
    /// The material's kind, its colour or name, and its texture; empty for no material.
    void GetMaterialToolTipString(IQGLMaterial* material, CString& text);

protected:
    void CreateNewTipMember();

private:
    /// What a copy takes over.
    struct SState
    {
        bool visible = false;
        bool colourTips = true;
        bool dropperTips = false;
        bool lentToMaster = false;
        // These follow the preferences at each GetColorModeTTFormat.
        bool hsl = false;
        bool sixteenBitValues = false;
        CString colourFormat;
        CString sixteenBitFormat;
    };

    CQFormattedToolTip& Tip();
    void ShowOneColumn(CWnd* anchor, CRowIterator* picture, bool topMost);
    void ClearSecondColumn();
    void LendToMaster(const CString& text, CRowIterator* swatch);
    /// The tip's view keeps the pixels alive, also when whoever lent them ends. Null takes it away.
    void SetSubIterator(CRowIterator* picture);

    static CFlexibleToolTipContainer* m_spoMasterToolTipContainer;

    SState m_state;
    std::unique_ptr<CQFormattedToolTip> m_tip;
};

/// A colour's three 8-bit values, in the notation and number base that the user prefers: "Red: 12\nGreen: ...".
/// A preference that the host fails to give raises CQException.
CString DescribeColourValues(COLORREF colour);
