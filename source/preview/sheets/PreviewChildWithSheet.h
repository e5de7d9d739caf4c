// A control pane that holds a sheet of pages in place of plain controls.
#pragma once

#include "preview/child/PreviewChild.h"
#include "preview/sheets/PreviewSheet.h"

#include <memory>

/// The base of a host's pane whose parameters are spread over pages. The host calls CreateSheet and AddPage for each
/// of its pages before the pane's window is made; the pane makes the sheet's window in its own and sizes itself to
/// hold it. OK, Cancel, restoring and random parameters reach every page through the sheet, and Control+Tab,
/// Control+Page Down and their Shift forms step through the pages. The pane owns the sheet; the pages are the host's
/// and must outlive it.
class VELA_CONTROLS_API CPreviewChildWithSheet : public CPreviewChild
{
public:
    using CPreviewChild::CPreviewChild;
    ~CPreviewChildWithSheet() override;

    /// A skinned sheet with hidden tabs for the skinned frame, a plain one otherwise.
    virtual void CreateSheet(UINT captionId, int selectPage);

    void AddPage(CPropertyPage* page);
    int GetActiveIndex() const;
    int GetPageCount() const;
    BOOL SetActivePage(int page);
    CPreviewSheet* GetSheet() const { return m_pSheet.get(); }

    /// The dialog's title, outside tool mode.
    void SetTitle(UINT stringId);
    /// The dialog fits its zoom to the panes once the pane has taken the sheet's size.
    void SetUsingBestZoom(bool best) { m_bUsingBestZoom = best; }

    using CPreviewChild::RestoreParameters;
    void RestoreParameters() override;
    void Randomized() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimised);

    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    bool m_bUsingBestZoom = false;
    std::unique_ptr<CPreviewSheet> m_pSheet;

private:
    /// Where the sheet goes in the pane, and the pages with it.
    void PlaceSheet();
    void SendToSheet(UINT message);
};

/// The message that a key asks of the sheet while Control is down: a step forward or back, or none.
UINT SheetStepForKey(WPARAM key, bool shift);
