#pragma once

#include "containers/ContainerTypes.h"
#include "frame/Api.h"
#include "framework/Geometry.h"
#include "framework/String.h"

class CDC;

/// What a hosted control's OnGetDlgCode answers by default: the container then takes its keyboard focus away.
constexpr UINT kHostedDlgCodeStatic = DLGC_STATIC;

/// The base of the window-less controls that live in the lines of a CScrollContainer. A control owns a rectangle in
/// line coordinates (x from the content's left edge before horizontal scrolling, y from its line's top), draws
/// itself when the container paints, and hears the container window's mouse, keys, focus and menu commands, which
/// the container routes to it in line coordinates. It answers by changing its state, invalidating its own place
/// in the container window and notifying through the container.
///
/// The container creates and deletes its controls; a control never deletes itself nor its container. While the
/// container has a routed message in a control, the control's processing flag is set, and deleting its line only
/// sets its deletion-pending flag: a control whose handler has notified tests that flag before it touches the
/// container again.
///
/// The virtual operations keep this order; hosts derive their own controls from it.
class VELA_CONTROLS_API CHostedControl
{
public:
    CHostedControl(CScrollContainer* container, CRect& rect, bool rightAligned);
    CHostedControl(const CHostedControl&) = default;
    CHostedControl& operator=(const CHostedControl&) = default;

    virtual ~CHostedControl();
    /// Returns the flag now held; a change invalidates the control. A disabled control gives up the mouse.
    virtual bool Enable(bool enable);
    virtual void SetProcFlag(bool processing) { m_bProcessing = processing; }
    virtual bool GetProcFlag() { return m_bProcessing; }
    virtual void SetDelFlag(bool pending) { m_bDeletionPending = pending; }
    virtual bool GetDelFlag() { return m_bDeletionPending; }
    virtual bool GetRouteFocus() { return m_bRouteFocus; }
    virtual void SetRouteFocus(bool routeFocus) { m_bRouteFocus = routeFocus; }
    /// True makes the container treat the control as absent under the pointer.
    virtual bool NoMsgProcessing() { return false; }
    /// An enabled, visible control takes the focus, repaints and sends ContainerClick::kFocusGained.
    virtual void SetFocus();
    /// A focused control sends ContainerClick::kFocusLost, then drops the focus and repaints.
    virtual void KillFocus();
    /// Draws into the container's paint context at ComputeInvalidateRect(). The container passes false.
    virtual void Draw(CDC* dc, bool highlighted) = 0;
    /// Invalidates the new place without erasing; the old place is left.
    virtual void SetControlRect(CRect rect);
    virtual void OnMouseMove(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnRButtonDblClk(UINT flags, CPoint point) { OnRButtonDown(flags, point); }
    virtual void OnMButtonDown(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnMButtonUp(UINT /*flags*/, CPoint /*point*/) {}
    /// The pointer has left the control.
    virtual void OnMouseLeave() {}
    /// The container window lost the mouse capture that this control held.
    virtual void CaptureLost() {}
    /// True keeps the container from scrolling. The point is in line coordinates.
    virtual bool OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint /*point*/) { return false; }
    virtual UINT OnGetDlgCode() { return kHostedDlgCodeStatic; }
    virtual void OnChar(UINT /*character*/, UINT /*repeat*/, UINT /*flags*/) {}
    virtual void OnKeyDown(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) {}
    virtual void OnKeyUp(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) {}
    /// A menu command of ContainerCommand's range, after CaptureCommandMessage.
    virtual void HandleCommand(UINT /*id*/) {}
    virtual void OnSysColorChange() {}
    virtual void SetUseVisualManagerColors(bool use) { m_bUseVMColors = use; }
    virtual bool IsRightAlign() { return m_bRightAligned; }

    /// In line coordinates.
    CRect GetControlRect() const { return m_rcControl; }
    bool IsVisible() const { return m_bVisible; }
    /// A change invalidates the control. A hidden control gives up the mouse.
    void SetVisible(bool visible);
    bool IsEnabled() const { return m_bEnabled; }
    bool HasFocus() const { return m_bFocused; }
    /// An id without a string keeps the text.
    void SetToolTip(int stringId, bool withImage);
    void SetToolTip(CString text, bool withImage);
    void GetToolTip(CString& text, bool& withImage) const;
    /// True when the text is not empty.
    bool GetToolTipText(CString& text) const;
    CScrollContainer* GetContainer() const { return m_pContainer; }

    /// The line that holds the control and its definition's position there; kept by the container.
    SLineInfo* GetLine() const { return m_place.pLine; }
    int GetPosition() const { return m_place.nPosition; }
    void SetLine(SLineInfo* line, int position)
    {
        m_place.pLine = line;
        m_place.nPosition = position;
    }

protected:
    /// A system colour index, or a skin colour id with visual-manager colours on.
    COLORREF GetColor(int index) const;
    /// The control's drawn place in the container's client area: the rectangle moved by the line's start, and for
    /// a right-aligned control mirrored so that its left is the distance of its right edge from the client area's
    /// right edge (less the vertical bar when that shows). Hit tests, tips and painting all use this place.
    CRect ComputeInvalidateRect() const;
    void Invalidate(bool erase = true) const;
    /// The checkerboard shade of the disabled look; -1 (all bits set) means the button-highlight colour.
    static void ShadeRect(CDC* dc, CRect& rect, COLORREF colour);
    bool UsesVisualManagerColors() const { return m_bUseVMColors; }

    bool m_bRouteFocus = true;
    bool m_bEnabled = true;
    bool m_bFocused = false;
    bool m_bVisible = true;
    bool m_bDeletionPending = false;
    bool m_bProcessing = false;
    CRect m_rcControl;
    CScrollContainer* m_pContainer;
    CString m_strToolTip;
    bool m_bImageTip = false;
    bool m_bRightAligned;
    bool m_bUseVMColors = false;

private:
    /// Ends the container's capture when this control holds it, and resets the control as a lost capture does.
    void GiveUpCapture();

    /// A copy is in no line, whatever its source's place, until a container puts it in one; an assigned control
    /// stays where it is.
    struct SLinePlace
    {
        SLinePlace() = default;
        SLinePlace(const SLinePlace&) {}
        SLinePlace& operator=(const SLinePlace&) { return *this; }

        SLineInfo* pLine = nullptr;
        int nPosition = -1;
    };
    SLinePlace m_place;
};
