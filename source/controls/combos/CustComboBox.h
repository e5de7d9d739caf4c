#pragma once

#include "frame/Api.h"
#include "xui/SkinnedWindows.h"

#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

/// The host defines the values.
enum ECurrentLanguage : int;

/// These have the box fill itself.
constexpr UINT WM_INIT_FONTS = 0x496;
constexpr UINT WM_INIT_SCRIPTS = 0x497;
/// Posted to the parent whenever a font is drawn selected. wParam is its index.
constexpr UINT WM_CUSTCOMBO_HIGHLIGHT = 0x838A;

/// A skinned combo box of the installed font faces, each with a sample in itself, or of their scripts. Give its window
/// CBS_OWNERDRAWFIXED and CBS_HASSTRINGS. Each item's data points to a LOGFONT that the box owns.
///
/// What is typed into its edit field is completed to a face. Enter selects that face and posts the parent CBN_SELENDOK,
/// with no window in lParam. The parent hears neither CBN_DROPDOWN nor CBN_EDITUPDATE.
class VELA_CONTROLS_API CCustComboBox : public CXUIComboBox
{
    DECLARE_DYNAMIC(CCustComboBox)

public:
    enum STYLE : int
    {
        kFonts = 0,
        kScripts = 1,
    };
    /// The application value of EnumFontFamExProcCustom points to one of these.
    struct SFontSearch
    {
        CCustComboBox* box;
        bool skipVertical;
    };

    CCustComboBox() : CCustComboBox(kFonts) {}
    explicit CCustComboBox(STYLE style);

    /// Each sets the style and replaces the list. Every drop-down fills it anew.
    void FillFonts();
    void FillScripts();
    /// Returns the selected index and its font; CB_ERR, leaving the font as it is, when there is no selection.
    int GetSelFont(LOGFONT& font) const;

    void SetHilightColors(COLORREF background, COLORREF text) { m_highlight = {background, text}; }
    void SetNormalColors(COLORREF background, COLORREF text) { m_normal = {background, text}; }
    /// On at first. Takes effect at the next fill.
    void SkipVerticalFonts(bool skip) { m_skipVertical = skip; }

    /// One value for all boxes, which only keep it for the host.
    static ECurrentLanguage GetCurrentLanguage();
    static void SetCurrentLanguage(ECurrentLanguage language);

    // Callbacks for the system's font enumeration.

    /// Adds a scalable face that is not listed yet.
    static int CALLBACK EnumFontFamExProcCustom(const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM search);
    /// Adds the script of a font that is not TrueType, unless an item begins with its name.
    static int CALLBACK EnumFontFamExProcScripts(const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM box);
    /// Adds any face.
    static int CALLBACK EnumFontProc(const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM box);

    BOOL PreTranslateMessage(MSG* message) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
    int CompareItem(COMPAREITEMSTRUCT* items) override;
    void DeleteItem(DELETEITEMSTRUCT* item) override;
    /// Also calls FillFonts, whatever the style.
    virtual BOOL SubclassDlgItem(UINT id, CWnd* parent);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void InitFonts();
    void InitScripts();
    void DrawFont(DRAWITEMSTRUCT* item);
    void DrawScripts(DRAWITEMSTRUCT* item);

    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnDropdown();
    afx_msg void OnEditupdate();
    afx_msg LRESULT OnInitFonts(WPARAM, LPARAM);
    afx_msg LRESULT OnInitScripts(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    struct SColours
    {
        COLORREF background;
        COLORREF text;
    };
    static constexpr int kMarkWidth = 15;
    static constexpr int kGap = 5;

    void FillByStyle();
    void Refill(FONTENUMPROC add, LPARAM value);
    bool IsNewFace(const wchar_t* face);
    void AddItem(const wchar_t* text, const LOGFONT& font);
    /// Null for an item that this box did not add.
    const LOGFONT* FindRecord(DWORD_PTR itemData) const;
    void FitListToItems();
    int SelectString(const CString& prefix);
    void CommitTypedText();
    void DrawSample(CDC& dc, CRect area, const LOGFONT* record) const;

    static ECurrentLanguage m_eCurrentLanguage;

    bool m_skipVertical = true;
    STYLE m_style;
    SColours m_highlight;
    SColours m_normal;
    int m_nameWidth = 0;
    CImageList m_trueTypeMark;
    CImageList m_otherMark;
    CString m_sample;
    bool m_autoComplete = true;
    int m_lastSelection = 0;
    /// By item data. Owned here, because the system may report an item's end after window and object have parted.
    std::unordered_map<DWORD_PTR, std::unique_ptr<LOGFONT>> m_records;
    /// During a fill, the faces so far in lower case. Searching the list for each face would be quadratic.
    std::optional<std::set<CString>> m_facesOfFill;
};
