// The editor's panel: a dialog template shown inside the frame window.
#pragma once

#include "Brushes.h"
#include "EffectContext.h"
#include "PictureFileCollection.h"
#include "PictureFiles.h"
#include "ResourcePalette.h"

#include "containers/tree/TreeViewContainer.h"
#include "controls/buttons/TeskBitmapButton.h"
#include "framework/Dialog.h"
#include "gridviews/histogram/HistogramCtrl.h"
#include "numedit/field/QNumEdit.h"
#include "numedit/sliders/BuddySliderCtrl.h"

/// A child dialog (IDD_PANEL) with a numeric field, a slider with its edit box, a picture button that opens a picture,
/// the histogram of that picture and a button that brightens it in an effect dialog; beside them a layers palette
/// whose nodes the user drags, and a picker over the editor's folder of brushes.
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
    void CreateLayers();
    void CreateBrushPicker();
    /// Counts the picture in the histogram, which reads it in the background: the old one must not go first.
    void ShowPicture(CRowIterator picture);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnOpen();
    afx_msg void OnReset();
    afx_msg void OnBrightness();
    afx_msg void OnBrushPicked();
    afx_msg void OnSizeEdited();
    afx_msg void OnHScroll(UINT, UINT, CWnd* bar);

    DECLARE_MESSAGE_MAP()

    CQNumEdit m_opacity;
    CBuddySliderCtrl m_size;
    CTeskBitmapButton m_open;
    CHistogramCtrl m_histogram;
    CComPtr<IFileUtility> m_files = new CPictureFiles;
    CRowIterator m_picture; ///< counted by the histogram, so it lives as long as the panel
    CTreeViewContainer m_layers;
    CComPtr<CBrushLocations> m_brushFolder = CBrushLocations::Make(BrushFolder());
    CPictureFileCollection m_brushes{m_files};
    CResourcePalette m_brushPicker;
};
