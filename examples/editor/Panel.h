// The editor's panel: a dialog template shown inside the frame window.
#pragma once

#include "PictureFiles.h"

#include "controls/buttons/TeskBitmapButton.h"
#include "framework/Dialog.h"
#include "gridviews/histogram/HistogramCtrl.h"
#include "numedit/field/QNumEdit.h"
#include "numedit/sliders/BuddySliderCtrl.h"

/// A child dialog (IDD_PANEL) with a numeric field, a slider with its edit box, a picture button that opens a picture
/// and the histogram of that picture.
class CPanel : public CDialog
{
public:
    /// As a child of the frame, at its client area's top left corner.
    bool Create(CWnd* frame);
    /// Shows the picture's histogram, or says that the file holds none.
    void Open(const CString& path);

private:
    BOOL OnInitDialog() override;
    // A modeless dialog hides itself on Enter and Esc unless these are kept from ending it.
    void OnOK() override {}
    void OnCancel() override {}

    void CreatePictureButton();

    afx_msg void OnOpen();
    afx_msg void OnReset();
    afx_msg void OnSizeEdited();
    afx_msg void OnHScroll(UINT, UINT, CWnd* bar);

    DECLARE_MESSAGE_MAP()

    CQNumEdit m_opacity;
    CBuddySliderCtrl m_size;
    CTeskBitmapButton m_open;
    CHistogramCtrl m_histogram;
    CComPtr<IFileUtility> m_files = new CPictureFiles;
    CRowIterator m_picture; ///< counted by the histogram, so it lives as long as the panel
};
