// The font box's items, and how they are chosen.
#include "controls/combos/CustComboBox.h"

#include "controls/ControlsIds.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Fonts.h"
#include "framework/MessageMap.h"
#include "framework/Scope.h"
#include "xui/Metrics.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCustComboBox, CXUIComboBox)

BEGIN_MESSAGE_MAP(CCustComboBox, CXUIComboBox)
    ON_WM_CREATE()
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CCustComboBox::OnDropdown)
    ON_CONTROL_REFLECT(CBN_EDITUPDATE, &CCustComboBox::OnEditupdate)
    ON_MESSAGE(WM_INIT_FONTS, &CCustComboBox::OnInitFonts)
    ON_MESSAGE(WM_INIT_SCRIPTS, &CCustComboBox::OnInitScripts)
END_MESSAGE_MAP()

ECurrentLanguage CCustComboBox::m_eCurrentLanguage{};

namespace
{
constexpr int kGoOn = 1;
constexpr int kWholeList = -1;
constexpr wchar_t kVerticalPrefix = L'@';

/// The system's enumeration passes the larger record under the smaller one's name.
const ENUMLOGFONTEX& WithNames(const LOGFONT* font)
{
    return *reinterpret_cast<const ENUMLOGFONTEX*>(font);
}

bool IsPlotterFont(const CString& fullName)
{
    return fullName.CompareNoCase(L"Roman") == 0 || fullName.CompareNoCase(L"Modern") == 0 ||
           fullName.CompareNoCase(L"Script") == 0;
}

int WidestItem(const CComboBox& box, HGDIOBJ font)
{
    const CClientDC dc(&box);
    const auto selected = dc.SelectObject(font);
    LONG widest = 0;
    for (int index = 0, count = box.GetCount(); index < count; ++index)
        widest = std::max(widest, dc.GetTextExtent(box.GetLBText(index)).cx);
    return widest;
}
} // namespace

CCustComboBox::CCustComboBox(STYLE style)
    : m_style(style), m_highlight{::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_HIGHLIGHTTEXT)},
      m_normal{::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_WINDOWTEXT)},
      m_sample(LoadControlsString(IDS_FONT_SAMPLE))
{
    constexpr COLORREF kMask = RGB(255, 255, 255);
    const CTeskResourceManager resources(kControlsModule);
    m_trueTypeMark.Create(IDB_FONT_MARK_TRUETYPE, kMarkWidth, /*growth=*/1, kMask);
    m_otherMark.Create(IDB_FONT_MARK_OTHER, kMarkWidth, /*growth=*/1, kMask);
}

ECurrentLanguage CCustComboBox::GetCurrentLanguage()
{
    return m_eCurrentLanguage;
}

void CCustComboBox::SetCurrentLanguage(ECurrentLanguage language)
{
    m_eCurrentLanguage = language;
}

int CCustComboBox::OnCreate(CREATESTRUCT* creation)
{
    if (CXUIComboBox::OnCreate(creation) == -1)
        return -1;
    FillByStyle();
    return 0;
}

BOOL CCustComboBox::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!CXUIComboBox::SubclassDlgItem(id, parent))
        return FALSE;
    FillFonts();
    return TRUE;
}

BOOL CCustComboBox::OnCommand(WPARAM, LPARAM)
{
    // What the edit field and the list report is for the system's combo box alone.
    return FALSE;
}

void CCustComboBox::FillFonts()
{
    m_style = kFonts;
    SendMessage(WM_INIT_FONTS);
}

void CCustComboBox::FillScripts()
{
    m_style = kScripts;
    SendMessage(WM_INIT_SCRIPTS);
}

void CCustComboBox::FillByStyle()
{
    if (m_style == kFonts)
        FillFonts();
    else if (m_style == kScripts)
        FillScripts();
}

LRESULT CCustComboBox::OnInitFonts(WPARAM, LPARAM)
{
    InitFonts();
    return 0;
}

LRESULT CCustComboBox::OnInitScripts(WPARAM, LPARAM)
{
    InitScripts();
    return 0;
}

void CCustComboBox::InitFonts()
{
    const TScopedValue filling(m_facesOfFill, std::set<CString>());
    SFontSearch search{this, m_skipVertical};
    Refill(EnumFontFamExProcCustom, reinterpret_cast<LPARAM>(&search));
}

void CCustComboBox::InitScripts()
{
    Refill(EnumFontFamExProcScripts, reinterpret_cast<LPARAM>(this));
    SetCurSel(0);
}

void CCustComboBox::Refill(FONTENUMPROC add, LPARAM value)
{
    ResetContent();
    m_records.clear();
    LOGFONT everyFont{};
    everyFont.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesEx(CClientDC(this), &everyFont, add, value, 0);
}

int CALLBACK CCustComboBox::EnumFontFamExProcCustom(const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM search)
{
    const auto& [box, skipVertical] = *reinterpret_cast<const SFontSearch*>(search);
    const wchar_t* fullName = WithNames(font).elfFullName;
    const bool unwanted =
        type == RASTER_FONTTYPE || (skipVertical && fullName[0] == kVerticalPrefix) || IsPlotterFont(fullName);
    if (!unwanted && box->IsNewFace(font->lfFaceName))
        box->AddItem(font->lfFaceName, *font);
    return kGoOn;
}

int CALLBACK CCustComboBox::EnumFontFamExProcScripts(const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM box)
{
    CCustComboBox& scripts = *reinterpret_cast<CCustComboBox*>(box);
    const wchar_t* script = WithNames(font).elfScript;
    if (type != TRUETYPE_FONTTYPE && scripts.FindString(kWholeList, script) == CB_ERR)
        scripts.AddItem(script, *font);
    return kGoOn;
}

int CALLBACK CCustComboBox::EnumFontProc(const LOGFONT* font, const TEXTMETRIC*, DWORD, LPARAM box)
{
    reinterpret_cast<CCustComboBox*>(box)->AddItem(font->lfFaceName, *font);
    return kGoOn;
}

bool CCustComboBox::IsNewFace(const wchar_t* face)
{
    if (m_facesOfFill)
        return m_facesOfFill->insert(CString(face).MakeLower()).second;
    return FindStringExact(kWholeList, face) == CB_ERR;
}

void CCustComboBox::AddItem(const wchar_t* text, const LOGFONT& font)
{
    const int index = AddString(text);
    if (index < 0)
        return;
    auto record = std::make_unique<LOGFONT>(font);
    const auto itemData = reinterpret_cast<DWORD_PTR>(record.get());
    m_records.emplace(itemData, std::move(record));
    SetItemData(index, itemData);
}

void CCustComboBox::DeleteItem(DELETEITEMSTRUCT* item)
{
    m_records.erase(item->itemData);
}

const LOGFONT* CCustComboBox::FindRecord(DWORD_PTR itemData) const
{
    const auto found = m_records.find(itemData);
    return found == m_records.end() ? nullptr : found->second.get();
}

int CCustComboBox::CompareItem(COMPAREITEMSTRUCT* items)
{
    return ::lstrcmpi(reinterpret_cast<const wchar_t*>(items->itemData2),
                      reinterpret_cast<const wchar_t*>(items->itemData1));
}

int CCustComboBox::GetSelFont(LOGFONT& font) const
{
    const int index = GetCurSel();
    if (const LOGFONT* record = index == CB_ERR ? nullptr : FindRecord(GetItemData(index)))
        font = *record;
    return index;
}

int CCustComboBox::SelectString(const CString& prefix)
{
    return Ask(CB_SELECTSTRING, kWholeList, prefix.GetString());
}

void CCustComboBox::OnDropdown()
{
    const CString text = GetWindowText();
    FillByStyle();
    FitListToItems();
    if (SelectString(text) == CB_ERR)
        SetCurSel(0);
    m_lastSelection = GetCurSel();
}

void CCustComboBox::FitListToItems()
{
    constexpr int kLeastNameWidth = 150;
    // In pixels at 96 dpi. The rows hold a name in the box's font, which follows the screen, so they do too.
    constexpr int kSampleWidth = 150;
    constexpr int kRowHeight = 20;
    // The names are drawn in the box's font. Where that is larger than the stock one, they would run into the samples.
    m_nameWidth = std::max({kLeastNameWidth, WidestItem(*this, GetStockGuiFont()),
                            WidestItem(*this, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)))});
    SetItemHeight(0, XUIScale(kRowHeight));
    SetDroppedWidth(::GetSystemMetrics(SM_CXVSCROLL) + kMarkWidth + kGap + m_nameWidth + kGap + XUIScale(kSampleWidth));
}

void CCustComboBox::OnEditupdate()
{
    if (!m_autoComplete)
        return;
    const CString typed = GetWindowText();
    const DWORD selection = GetEditSel();
    if (SelectString(typed) == CB_ERR)
        SetWindowText(typed);
    // After typing at the end, the completed part is selected, for the next key to replace.
    if (selection != static_cast<DWORD>(CB_ERR) && HIWORD(selection) < typed.GetLength())
        SetEditSel(LOWORD(selection), HIWORD(selection));
    else
        SetEditSel(typed.GetLength(), -1);
}

BOOL CCustComboBox::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN)
    {
        m_autoComplete = message->wParam != VK_DELETE && message->wParam != VK_BACK;
        if (message->wParam == VK_RETURN)
            CommitTypedText();
    }
    return CXUIComboBox::PreTranslateMessage(message);
}

void CCustComboBox::CommitTypedText()
{
    if (const int match = FindString(kWholeList, GetWindowText()); match != CB_ERR)
        m_lastSelection = match;
    SetCurSel(m_lastSelection);
    if (const CWnd* parent = GetParent())
        parent->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELENDOK));
}
