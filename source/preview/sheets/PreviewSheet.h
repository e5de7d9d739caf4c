// The sheets of pages that a control pane of the resizable effect dialog may hold in place of plain controls.
#pragma once

#include "frame/Api.h"
#include "framework/Gdi.h"
#include "framework/PropertySheet.h"

/// What a control pane asks of its sheet; wParam and lParam are 0 and the sheet answers 0. A sheet without pages
/// does nothing.
constexpr UINT WM_PREVIEWSHEET_FORWARD = 0xA32D;    ///< posted: the next page, the first after the last
constexpr UINT WM_PREVIEWSHEET_BACKWARD = 0xA32E;   ///< posted: the page before, the last before the first
constexpr UINT WM_PREVIEWSHEET_RESTORE = 0xA32F;    ///< every page restores its parameters; the active one shows them
constexpr UINT WM_PREVIEWSHEET_RANDOMIZED = 0xA330; ///< every page takes random parameters; the active one shows them
constexpr UINT WM_PREVIEWSHEET_OK = 0xA331;         ///< every page takes its values, as OK does
constexpr UINT WM_PREVIEWSHEET_CANCEL = 0xA332;     ///< the sheet is cancelled

/// A sheet of CPreviewPage pages inside a control pane, made and owned by CPreviewChildWithSheet. The pages are the
/// host's and must outlive the sheet. F1 without Shift, Control or Alt sends the sheet ID_HELP.
class VELA_CONTROLS_API CPreviewSheet : public CMFCPropertySheet
{
public:
    CPreviewSheet(UINT captionId, CWnd* parent, UINT selectPage = 0);
    CPreviewSheet(const wchar_t* caption, CWnd* parent, UINT selectPage = 0);

protected:
    afx_msg LRESULT OnMoveForward(WPARAM, LPARAM);
    afx_msg LRESULT OnMoveBackward(WPARAM, LPARAM);
    afx_msg LRESULT OnRestoreParameters(WPARAM, LPARAM);
    afx_msg LRESULT OnRandomized(WPARAM, LPARAM);
    afx_msg LRESULT OnProcessOK(WPARAM, LPARAM);
    afx_msg LRESULT OnProcessCancel(WPARAM, LPARAM);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);

    DECLARE_MESSAGE_MAP()

private:
    /// Each of the sheet's preview pages in turn, then the active page shows its values again.
    template <typename Action>
    void ForEachPageThenShow(Action action);
};

/// The sheet of the skinned frame: painted in the skin's face colour, its tabs hidden; the pane steps through the
/// pages with the keyboard. While it lives, the tab controls' class takes its brush (every tab control of the
/// process shares that class), and it gives the class its brush back as it is destroyed.
class VELA_CONTROLS_API CPreviewSheetEx : public CPreviewSheet
{
public:
    using CPreviewSheet::CPreviewSheet;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnDrawItem(int id, DRAWITEMSTRUCT* item);

    DECLARE_MESSAGE_MAP()

private:
    LONG_PTR m_tabClassBrush = 0;
    bool m_bTabClassBrushTaken = false;
    COLORREF m_crBackground = 0;
    COLORREF m_crText = 0;
    CBrush m_brBackground;
};
