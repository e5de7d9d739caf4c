// The field's frame and meter.
#include "numedit/field/QNumEdit.h"

#include "frame/helpers/Libraries.h"
#include "frame/helpers/Numbers.h"
#include "frame/helpers/Shapes.h"
#include "framework/WinApp.h"
#include "numedit/field/QneButton.h"
#include "numedit/field/QneEdit.h"
#include "numedit/field/QneSpinner.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

#include <vsstyle.h>

int CQNumEdit::m_bWinXPTheme = 0;
HINSTANCE CQNumEdit::m_hinstUXDLL = nullptr;
decltype(&::OpenThemeData) CQNumEdit::m_pfOpenThemeData = nullptr;
decltype(&::CloseThemeData) CQNumEdit::m_pfCloseThemeData = nullptr;
decltype(&::DrawThemeBackground) CQNumEdit::m_pfDrawThemeBackground = nullptr;

namespace
{
struct SMeterColours
{
    COLORREF filled;
    COLORREF empty;
    COLORREF outOfRange;
};

SMeterColours SkinMeterColours()
{
    using namespace SkinColour;
    return {XUIGetColor(kMeterFilled), XUIGetColor(kMeterEmpty), XUIGetColor(kMeterOutOfRange)};
}

/// Two colours that can be told apart in any scheme.
SMeterColours SystemMeterColours()
{
    constexpr COLORREF kCoarseBits = RGB(0xC0, 0xC0, 0xC0);
    constexpr COLORREF kTopBits = RGB(0x80, 0x80, 0x80);
    constexpr COLORREF kWarningRed = RGB(255, 0, 0);
    const COLORREF filled = ::GetSysColor(COLOR_HIGHLIGHT);
    const auto isAlike = [filled](COLORREF colour) { return ((colour ^ filled) & kCoarseBits) == 0; };
    COLORREF empty = ::GetSysColor(COLOR_3DHIGHLIGHT);
    if (isAlike(empty))
        empty = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    if (isAlike(empty))
        empty ^= kTopBits;
    return {filled, empty, kWarningRed};
}

void DrawPlainMeter(CDC& dc, const CRect& rect, double value, const SQneValueModel& model, const SMeterColours& colours)
{
    if (!model.Contains(value))
        return dc.FillSolidRect(rect, colours.outOfRange);
    const double length = DivideOrZero(rect.Width() * (value - model.minimum), model.maximum - model.minimum);
    const int split = rect.left + TruncateToInt(LimitTo(length, 0, rect.Width()));
    dc.FillSolidRect(CRect(rect.left, rect.top, split, rect.bottom), colours.filled);
    dc.FillSolidRect(CRect(split, rect.top, rect.right, rect.bottom), colours.empty);
}

template <class Function>
void LookUp(Function& function, HINSTANCE library, const char* name)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}
} // namespace

void CQNumEdit::LoadThemeFunctions()
{
    if (!m_bWinXPTheme || m_hinstUXDLL)
        return;
    m_hinstUXDLL = LoadSystemLibrary(L"UxTheme.dll");
    if (!m_hinstUXDLL)
    {
        m_bWinXPTheme = 0;
        return;
    }
    LookUp(m_pfOpenThemeData, m_hinstUXDLL, "OpenThemeData");
    LookUp(m_pfCloseThemeData, m_hinstUXDLL, "CloseThemeData");
    LookUp(m_pfDrawThemeBackground, m_hinstUXDLL, "DrawThemeBackground");
}

bool CQNumEdit::IsSkinned() const
{
    return CXUIVisualManager::GetInstance()->IsWindowSkinned(m_hWnd);
}

void CQNumEdit::InvalidateValue()
{
    Invalidate(FALSE);
}

void CQNumEdit::OnPaint()
{
    CPaintDC screen(this);
    CMemDC buffer(screen, this);
    CDC& dc = buffer.GetDC();
    dc.FillSolidRect(GetClientRect(), SkinOrSystemColour(IsRestyled(), COLOR_WINDOW));
    const bool themed = m_bWinXPTheme && !IsSkinned() && DrawThemedBackground(dc);
    RepaintChildren(screen.m_ps.rcPaint);
    if (m_showMeter)
        DrawMeter(dc);
    if (!themed)
        DrawFrame(dc);
}

bool CQNumEdit::DrawThemedBackground(CDC& dc) const
{
    if (!m_pfOpenThemeData || !m_pfDrawThemeBackground || !m_pfCloseThemeData)
        return false;
    const HTHEME theme = m_pfOpenThemeData(HandleOf(AfxGetMainWnd()), L"EDIT");
    if (!theme)
        return false;
    m_pfDrawThemeBackground(theme, dc, EP_EDITTEXT, ETS_NORMAL, GetClientRect(), nullptr);
    m_pfCloseThemeData(theme);
    return true;
}

/// The field clips its children, so invalidating it would not otherwise reach them. Only the edit box has a frame of
/// its own to draw.
void CQNumEdit::RepaintChildren(const CRect& update)
{
    const SQneLayout layout = Layout();
    const auto repaint = [&](CWnd& child, const CRect& rect, UINT frame) {
        if (child.m_hWnd && !(rect & update).IsRectEmpty())
            child.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW | frame);
    };
    repaint(*m_edit, layout.edit, RDW_FRAME);
    repaint(*m_spinner, layout.spinner, 0);
    if (m_showMeter)
        repaint(*m_button, layout.button, 0);
}

void CQNumEdit::DrawMeter(CDC& dc)
{
    const CRect rect = Layout().meter;
    double value = GetDValue();
    if (m_sliderType == kQneLogarithmic)
        value = m_model.Constrain(Scale().LinearEquivalent(value));

    VQnePainter* painter = m_button->GetPainter();
    if (IsRestyled() || !painter)
        DrawPlainMeter(dc, rect, value, m_model, IsRestyled() ? SkinMeterColours() : SystemMeterColours());
    else
        painter->PaintMeter(&dc, rect, m_model.Scaled(value), m_model.Scaled(m_model.maximum),
                            m_model.Scaled(m_model.minimum));
}

void CQNumEdit::DrawFrame(CDC& dc) const
{
    const CRect outer = GetClientRect();
    const CRect inner = Deflated(outer, 1);
    if (IsRestyled())
    {
        dc.Draw3dRect(outer, XUIGetColor(COLOR_BTNSHADOW), XUIGetColor(COLOR_BTNHIGHLIGHT));
        dc.Draw3dRect(inner, XUIGetColor(IsSkinned() ? SkinColour::kFieldBackground : COLOR_3DDKSHADOW),
                      XUIGetColor(COLOR_BTNFACE));
    }
    else
    {
        dc.FrameRect(outer, ::GetSysColorBrush(COLOR_BTNSHADOW));
        dc.FrameRect(inner, ::GetSysColorBrush(COLOR_WINDOW));
    }
}
