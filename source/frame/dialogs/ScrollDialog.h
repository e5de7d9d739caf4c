// Dialogs that stay usable when they are taller than the screen. The instances at the end are all there are.
#pragma once

#include "frame/dialogs/DialogChild.h"
#include "framework/PropertySheet.h"

/// The inverse of AdjustWindowRectEx: from a window's rectangle to that of its client area.
BOOL UnadjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

/// Whenever it is shown, moved or sized, keeps its caption inside its monitor's work area and its height within
/// that area's. What then does not fit is reached with a vertical scroll bar.
///
/// The content is the client area as T::OnInitDialog leaves it.
template <class T>
class CScrollDialog : public T
{
public:
    /// For a property sheet the id is that of its caption.
    CScrollDialog(UINT templateId, CWnd* parent, BOOL scrolling);
    ~CScrollDialog() override;

    /// A dialog that is created with scrolling off skips T::OnInitDialog too.
    void EnableScrollDialog(BOOL scrolling);
    BOOL IsEnableScrollDialog() const;

protected:
    BOOL OnInitDialog() override;
    BOOL HasScrollBar() const;
    /// For a dialog that changes its layout: the window rectangle that would show all of its content.
    void SetOriWindowRect(const RECT* window);
    /// That rectangle again, at the window's present position.
    void GetOriWindowRect(RECT* window) const;
    void FitToWorkArea(WINDOWPOS& change) const;

    afx_msg void OnWindowPosChanging(WINDOWPOS* change);
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnVScroll(UINT code, UINT thumb, CWnd* bar);

    DECLARE_MESSAGE_MAP()

private:
    bool IsInCharge() const;
    /// The height of the client area in the template, in pixels.
    int DesignedClientHeight() const;
    bool IsDesignedTallerThanTheScreen() const;
    void ScrollTo(int position);
    /// Back to the top, with a range for the present size.
    void ResetScrollBar();

    // In steps of four pixels; 0 <= m_position <= m_range.
    int m_range = 0;
    int m_position = 0;
    CSize m_content;
    /// A handle, so that the content of an earlier run of this object does not act on a window that is being created.
    HWND m_initialisedWindow = nullptr;
    bool m_scrolling;
    DWORD m_savedStyle = 0;
    DWORD m_savedExStyle = 0;
};

// Defined outside the classes, so that the instances that the library exports hold them: a host that does not inline
// them calls the library's.
template <class T>
CScrollDialog<T>::~CScrollDialog() = default;

template <class T>
bool CScrollDialog<T>::IsInCharge() const
{
    return m_scrolling && m_initialisedWindow == this->m_hWnd;
}

extern template class VELA_CONTROLS_API CScrollDialog<CDialogChild>;
extern template class VELA_CONTROLS_API CScrollDialog<CPositionedDialogRepository>;
extern template class VELA_CONTROLS_API CScrollDialog<CMFCPropertySheet>;

/// A scrolling dialog that is fitted to the work area only as it is shown, and then goes where the user puts it.
template <class T>
class CAutoResizeDialog : public CScrollDialog<T>
{
public:
    explicit CAutoResizeDialog(UINT templateId, CWnd* parent = nullptr);
    ~CAutoResizeDialog() override;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnWindowPosChanging(WINDOWPOS* change);

    DECLARE_MESSAGE_MAP()
};

template <class T>
CAutoResizeDialog<T>::~CAutoResizeDialog() = default;

extern template class VELA_CONTROLS_API CAutoResizeDialog<CPositionedDialogRepository>;
extern template class VELA_CONTROLS_API CAutoResizeDialog<CMFCPropertySheet>;
