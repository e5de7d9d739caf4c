// The field's windows: making and placing them, and the messages that pass through.
#include "numedit/field/QNumEdit.h"

#include "frame/Placeholder.h"
#include "framework/MessageMap.h"
#include "numedit/field/QneButton.h"
#include "numedit/field/QneEdit.h"
#include "numedit/field/QneSpinner.h"

#include <imm.h>

#include <functional>

namespace
{
constexpr UINT kEditId = 1029;
constexpr UINT kSpinnerId = 1030;
constexpr UINT kButtonId = 1031;
constexpr UINT kLastControlId = 0xFFFF;
constexpr int kMoreThanFits = 256;
} // namespace

// What the two Create overloads hand to Build. They differ in the edit box's style, the font, the
// choice of a spinner, and whether the value is set as a double or an int.
struct CQNumEdit::SCreation
{
    UINT id;
    CWnd* parent;
    double minimum;
    double maximum;
    VQnePainter* painter;
    int sliderWidth;
    int meterHeight;
    int timeoutMs;
    EQneType type;
    EQneMode mode;
    bool showMeter;
    bool showSpinner;
    XUIControlStyle style;
    DWORD editStyle;
    bool takesPlaceholderFont;
    // Refers to the arguments of Create by reference, so it must not be kept or called after Build
    // returns.
    std::function<void()> showValue;
};

IMPLEMENT_DYNAMIC(CQNumEdit, CWnd)

BEGIN_MESSAGE_MAP(CQNumEdit, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_WM_SETFONT()
    ON_WM_VSCROLL()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, kLastControlId, &CQNumEdit::OnToolTipNotify)
    ON_NOTIFY(TTN_SHOW, 0, &CQNumEdit::OnToolTipShow)
    ON_NOTIFY(TTN_POP, 0, &CQNumEdit::OnToolTipHide)
END_MESSAGE_MAP()

CQNumEdit::CQNumEdit() : CQNumEdit(/*createChildren=*/TRUE) {}

CQNumEdit::CQNumEdit(int createChildren)
{
    // With FALSE the parts stay null, and Build refuses to make the window while one is missing.
    if (createChildren)
    {
        m_edit = std::make_unique<CQneEdit>();
        m_spinner = std::make_unique<CQneSpinner>();
        m_button = std::make_unique<CQneButton>();
    }
    LoadThemeFunctions();
}

CQNumEdit::~CQNumEdit()
{
    // Detached first, so that a field with the focus does not call on an owner that is half destroyed.
    if (const HWND window = UnsubclassWindow())
        ::DestroyWindow(window);
    // Destroying the window above also destroys its child windows, so the objects that wrap them
    // are freed only now.
    m_edit.reset();
    m_spinner.reset();
    m_button.reset();
}

CQNumEdit* CQNumEdit::Of(const CWnd& part)
{
    // Looks only among the permanent window objects. The result is null when the parent is no
    // CQNumEdit, or is a field that its destructor has already detached.
    return dynamic_cast<CQNumEdit*>(FromHandlePermanent(::GetParent(part)));
}

bool CQNumEdit::Create(UINT id, CWnd* parent, double minimum, double maximum, double value, VQnePainter* painter,
                       int sliderWidth, int meterHeight, int timeoutMs, EQneType type, EQneMode mode, bool showMeter,
                       bool notify, XUIControlStyle style)
{
    return Build({id, parent, minimum, maximum, painter, sliderWidth, meterHeight, timeoutMs, type, mode, showMeter,
                  /*showSpinner=*/true, style, /*editStyle=*/0, /*takesPlaceholderFont=*/false,
                  [&] { SetDValue(value, /*force=*/true, notify); }});
}

bool CQNumEdit::Create(UINT id, CWnd* parent, int minimum, int maximum, int value, VQnePainter* painter,
                       int sliderWidth, int meterHeight, int timeoutMs, EQneType type, EQneMode mode, bool showMeter,
                       bool notify, XUIControlStyle style, bool showSpinner)
{
    return Build({id, parent, static_cast<double>(minimum), static_cast<double>(maximum), painter, sliderWidth,
                  meterHeight, timeoutMs, type, mode, showMeter, showSpinner, style, WS_TABSTOP | ES_AUTOHSCROLL,
                  /*takesPlaceholderFont=*/true, [&] { SetValue(value, /*force=*/true, notify); }});
}

bool CQNumEdit::Build(const SCreation& creation)
{
    // Tested before the placeholder is removed, so that a refused call, such as a second Create,
    // changes nothing in the parent.
    if (!creation.parent || m_hWnd || !m_edit || !m_spinner || !m_button)
        return false;
    SetUIStyle(creation.style);
    const auto place = SPlaceholder::Remove(creation.parent, creation.id);
    if (!place)
        return false;

    // CreateChildren lays out and creates the parts from these members, so they must be set before
    // it runs.
    m_id = creation.id;
    m_showSpinner = creation.showSpinner;
    // The meter depends on the spinner: asking for a meter without a spinner gives neither.
    m_showMeter = creation.showMeter && creation.showSpinner;
    m_meterHeight = creation.meterHeight + 1;
    m_timeoutMs = creation.timeoutMs;
    m_sliderType = creation.type;
    SetMode(creation.mode);
    if (!place->Fill(*this, WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP) ||
        !CreateChildren(creation.editStyle, creation.painter ? creation.painter : &m_defaultPainter))
        return false;
    if (m_showMeter)
        m_sliderWidth = creation.sliderWidth == kChooseSliderWidth ? kDefaultSliderWidth : creation.sliderWidth;

    // The range comes before the value, so that the value is set with the new limits in force. The
    // edit box starts notifying only after both.
    SetDRange(creation.minimum, creation.maximum, /*adjust=*/false, /*notify=*/false);
    creation.showValue();
    m_edit->StartNotifying();
    if (creation.takesPlaceholderFont)
        SetFont(CFont::FromHandle(place->font));
    EnableToolTips();
    ::ImmAssociateContext(*m_edit, nullptr);
    return true;
}

bool CQNumEdit::CreateChildren(DWORD editStyle, VQnePainter* painter)
{
    const SQneLayout layout = Layout();
    if (!m_edit->Create(WS_VISIBLE | editStyle, layout.edit, this, kEditId))
        return false;
    m_edit->SetFont(GetParent()->GetFont(), /*redraw=*/FALSE);
    // A box that does not scroll cuts a pasted text until it fits, which for a huge one takes Wine minutes.
    if (!(editStyle & ES_AUTOHSCROLL))
        m_edit->LimitText(kMoreThanFits);
    if (m_showSpinner)
    {
        if (!m_spinner->Create(WS_VISIBLE | UDS_ARROWKEYS | UDS_NOTHOUSANDS, layout.spinner, this, kSpinnerId))
            return false;
        // The range is symmetrical about the middle, which leaves equal room to spin up and down:
        // a middle of 100 would give 0 to 200.
        m_spinner->SetRange32(0, 2 * SQneValueModel::kSpinnerMiddle);
    }
    if (m_showMeter)
    {
        if (!m_button->Create(L"", WS_VISIBLE | BS_OWNERDRAW | BS_CENTER | BS_VCENTER, layout.button, this, kButtonId))
            return false;
        SetPainter(painter);
    }
    // A spin button chooses its own width when it is created.
    PlaceChildren();
    return true;
}

BOOL CQNumEdit::DestroyWindow()
{
    // Destroying a part can run the parent's code, which may destroy this field. Once the watch
    // says that it is gone, no member may be touched, and the result is FALSE.
    const CWindowWatch watch(*this);
    if (m_button && m_button->m_hWnd)
    {
        CBitmap picture;
        // A button does not delete its picture. The local CBitmap takes it over and deletes it at
        // the end of the block, after the button's window is gone.
        picture.Attach(reinterpret_cast<HGDIOBJ>(m_button->SendMessage(BM_GETIMAGE, IMAGE_BITMAP)));
        m_button->DestroyWindow();
    }
    if (!watch.IsGone() && m_edit)
        m_edit->DestroyWindow();
    return !watch.IsGone() && CWnd::DestroyWindow();
}

SQneLayout CQNumEdit::Layout() const
{
    return SQneLayout(GetClientRect(), {m_showSpinner, m_showMeter, m_meterHeight, WinXPThemeEnabled() != 0});
}

void CQNumEdit::PlaceChildren()
{
    const auto place = [](CWnd& child, const CRect& rect) {
        // A spinner or button that is not shown has an object but no window, and a size message
        // may come before the children exist.
        if (child.m_hWnd)
            child.SetWindowPos(nullptr, rect, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const SQneLayout layout = Layout();
    place(*m_edit, layout.edit);
    place(*m_spinner, layout.spinner);
    place(*m_button, layout.button);
}

void CQNumEdit::OnSize(UINT, int, int)
{
    Default();
    PlaceChildren();
}

void CQNumEdit::OnSettingChange(UINT, const wchar_t*)
{
    // The layout depends on whether themes are on as well as on the size, so the parts may have to
    // move without a WM_SIZE.
    Default();
    PlaceChildren();
}

void CQNumEdit::SetUIStyle(XUIControlStyle style)
{
    // Stores the new style and compares the old one, so the parts are told only of a change.
    if (std::exchange(m_style, style) == style)
        return;
    if (m_edit)
        m_edit->SetUIStyle(style);
    if (m_spinner)
        m_spinner->SetUIStyle(style);
    if (m_button)
        m_button->SetUIStyle(style);
}

void CQNumEdit::SetPainter(VQnePainter* painter)
{
    if (m_button)
        m_button->SetPainter(painter);
}

bool CQNumEdit::IsForiegnWindow(CWnd* window) const
{
    // A null window is foreign: Windows passes null when the focus comes from or goes to another
    // program. The button's slider counts as part of the field.
    return !window || !(window == this || window == m_edit.get() || window == m_spinner.get() ||
                        window == m_button.get() || (m_button && window == m_button->GetSlider()));
}

bool CQNumEdit::ReportFocus(UINT code, CWnd* other) const
{
    // A move between the field's own parts is not reported and gives true, and so does any move
    // while m_focusReturning is set. Tabbing from the edit box to another control does reach
    // NotifyParent, whose answer is returned.
    return m_focusReturning || !IsForiegnWindow(other) || NotifyParent(code);
}

void CQNumEdit::HandlePartFocus(const CWnd& part, UINT code, CWnd* other)
{
    Default();
    // Looked up after the default handling, so that a field that has gone by then is not called.
    if (const CQNumEdit* field = Of(part))
        field->ReportFocus(code, other);
}

bool CQNumEdit::FocusEdit()
{
    // Moving the focus makes its former holder handle the loss, and that may destroy this field.
    // After false the caller must return without touching a member.
    const CWindowWatch watch(*this);
    m_edit->SetFocus();
    return !watch.IsGone();
}

void CQNumEdit::OnSetFocus(CWnd* previous)
{
    Default();
    // An edit box that is being hidden or destroyed hands its focus up to us.
    if ((m_edit->GetStyle() & WS_VISIBLE) && !FocusEdit())
        return;
    m_edit->SetSel(0, -1);
    Invalidate(FALSE);
    // FocusEdit has moved the focus on to the field's own edit box, which OnKillFocus treats as
    // internal. The parent is therefore told here, judged by the window that had the focus before
    // the field.
    ReportFocus(EN_SETFOCUS, previous);
}

void CQNumEdit::OnKillFocus(CWnd* next)
{
    Default();
    Invalidate(FALSE);
    ReportFocus(EN_KILLFOCUS, next);
}

void CQNumEdit::OnEnable(BOOL enable)
{
    Default();
    m_button->EnableWindow(enable);
    m_spinner->EnableWindow(enable);
    // Windows has already changed the state when WM_ENABLE arrives, so this call does not send the
    // message again.
    EnableWindow(enable);
    // Last, because an edit box that loses the focus commits, and the parent may then destroy us.
    m_edit->EnableWindow(enable);
}

void CQNumEdit::OnSetFont(CFont* font, BOOL)
{
    Default();
    // A null font leaves the edit box with the one it has, at first the parent's from
    // CreateChildren.
    if (font)
        m_edit->SetFont(font);
}

LRESULT CQNumEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Makes the field's window text that of its edit box, so SetDlgItemText with the field's id
    // fills the box. Until the box has a window, the field answers for itself.
    const bool aboutText = message == WM_SETTEXT || message == WM_GETTEXT || message == WM_GETTEXTLENGTH;
    if (aboutText && HandleOf(m_edit.get()))
        return m_edit->SendMessage(message, wParam, lParam);
    return CWnd::DefWindowProc(message, wParam, lParam);
}

LRESULT CQNumEdit::PassTipToParent(WPARAM wParam, NMHDR* header) const
{
    // The parent knows the field and not its parts, so the tip is made to come from the field's
    // handle. The message is sent, not posted, because the parent fills in this header before the
    // tip reads it.
    header->idFrom = reinterpret_cast<UINT_PTR>(m_hWnd);
    return GetParent()->SendMessage(WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(header));
}

BOOL CQNumEdit::OnToolTipNotify(UINT id, NMHDR* header, LRESULT*)
{
    // Nonzero ends the routing of the notification; when the parent answers 0, it goes on to
    // further handlers.
    return PassTipToParent(id, header) != 0;
}

void CQNumEdit::OnToolTipShow(NMHDR* header, LRESULT*)
{
    PassTipToParent(reinterpret_cast<WPARAM>(m_hWnd), header);
}

void CQNumEdit::OnToolTipHide(NMHDR* header, LRESULT* result)
{
    // The header still carries TTN_POP, by which the parent tells hiding from showing. The
    // qualified call runs this class's version even if a derived class has its own.
    CQNumEdit::OnToolTipShow(header, result);
}
