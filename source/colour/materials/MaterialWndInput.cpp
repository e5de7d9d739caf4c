// The material window's keys and mouse: the editors, the press and the drag.
#include "colour/materials/MaterialWnd.h"

#include "colour/materials/SwatchMouse.h"

namespace
{
bool IsShiftHeld()
{
    return ::GetKeyState(VK_SHIFT) < 0;
}
} // namespace

bool CMaterialWnd::AfterChange()
{
    ValidateColor();
    UpdateIterator(/*redraw=*/true);
    return NotifyParent(kChanged);
}

/// The usual editor, or with `alternative` the host's other one. True when it changed something.
bool CMaterialWnd::OpenEditor(bool alternative)
{
    const bool matchingOff = !m_colourMatching;
    if (m_solidColourMode)
    {
        if (!alternative)
        {
            return m_indexedMode
                       ? m_services->EditPaletteColor(&m_paletteIndex, &m_solidColour, this, m_colourMode, matchingOff)
                       : m_services->EditColor(&m_solidColour, this, m_colourMode, matchingOff);
        }
        const bool changed = m_services->EditColorEx(&m_solidColour, this, m_colourMode, matchingOff);
        if (changed && m_indexedMode)
            m_paletteIndex = m_services->ColorToPaletteIndex(m_solidColour, m_colourMode);
        return changed;
    }
    if (!m_material)
        return false;
    return alternative ? m_services->EditMaterialEx(&m_material, this, m_colourMode)
                       : m_services->EditMaterial(&m_material, this, m_colourMode, false);
}

void CMaterialWnd::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    if (IsDropperActive())
        return;
    StopTip();
    const bool interactive = !m_interactionDisabled;
    if (key == VK_CONTROL && interactive && GetWindowRect().PtInRect(CPoint(::GetMessagePos())))
        DropperMode();
    if (key == VK_SPACE && interactive && !m_pressed && m_services)
    {
        const CWindowWatch watch(*this);
        if (OpenEditor(IsShiftHeld()) && (watch.IsGone() || !AfterChange()))
            return;
        if (watch.IsGone())
            return;
    }
    CWnd::OnKeyDown(key, repeats, flags);
}

void CMaterialWnd::OnLButtonDown(UINT, CPoint)
{
    if (IsDropperActive() || !NotifyParent(kButtonDown))
        return;
    SetFocus();
    StopTip();
    if (m_interactionDisabled || m_pressed)
        return;
    RunPress();
}

void CMaterialWnd::RunPress()
{
    m_pressed = true;
    // The press ends without an edit once the cursor leaves the window's shape, where a drag may start.
    const auto isOutside = [this](CPoint) {
        const CPoint cursor = GetCursorPosition();
        CRgn region;
        region.Attach(::CreateRectRgn(0, 0, 0, 0));
        const bool hasRegion = ::GetWindowRgn(m_hWnd, region) != ERROR;
        return !(hasRegion ? region.PtInRegion(cursor) : GetClientRect().PtInRect(cursor));
    };
    const SPressEnd end = RunSwatchPress(*this, isOutside);
    if (end.windowGone)
        return;
    if (end.releasedAt)
    {
        OnLButtonUp(0, *end.releasedAt);
        return;
    }
    m_pressed = false;
    if (end.left)
        ExecuteDragDrop();
}

void CMaterialWnd::ExecuteDragDrop()
{
    if (!m_dragEnabled)
        return;
    const CComPtr<IQGLMaterial> dragged =
        m_solidColourMode ? MaterialForSolidColourDrag(m_factory, m_solidColour) : MaterialForDrag(m_material);
    if (dragged)
        DragMaterial(*this, dragged, m_dropSource);
}

bool CMaterialWnd::EditAsClicked()
{
    const CWindowWatch watch(*this);
    const bool changed = OpenEditor(/*alternative=*/false);
    if (watch.IsGone())
        return false;
    if (!changed)
        Invalidate();
    else if (!AfterChange())
        return false;
    return NotifyParent(kEditEnded);
}

void CMaterialWnd::OnLButtonUp(UINT, CPoint)
{
    if (IsDropperActive())
        return;
    SetFocus();
    if (std::exchange(m_pressed, false) && m_services)
    {
        if (UiaIsEnabled())
            UiaEvent_Invoke();
        if (!EditAsClicked())
            return;
    }
    StopTip();
}

BOOL CMaterialWnd::UiaInvoke()
{
    if (!m_services || m_interactionDisabled || IsDropperActive())
        return FALSE;
    EditAsClicked();
    return TRUE;
}

void CMaterialWnd::OnRButtonDown(UINT, CPoint)
{
    if (IsDropperActive() || !NotifyParent(kButtonDown))
        return;
    SetFocus();
    StopTip();
}

void CMaterialWnd::OnRButtonUp(UINT, CPoint)
{
    if (IsDropperActive())
        return;
    SetFocus();
    if (m_services && !m_interactionDisabled)
    {
        const bool materialEditorOff = !m_solidColourMode && m_services->RightEditDisabled();
        const CWindowWatch watch(*this);
        const bool changed = !materialEditorOff && OpenEditor(/*alternative=*/true);
        if (watch.IsGone() || (changed && !AfterChange()) || !NotifyParent(kEditEnded))
            return;
    }
    StopTip();
}

void CMaterialWnd::OnSetFocus(CWnd* previous)
{
    CWnd::OnSetFocus(previous);
    Invalidate();
    NotifyParent(kFocusGained);
}

void CMaterialWnd::OnKillFocus(CWnd* next)
{
    CWnd::OnKillFocus(next);
    Invalidate();
    NotifyParent(kFocusLost);
}
