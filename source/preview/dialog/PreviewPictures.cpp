// The pictures of the frame's buttons. The plain layout shows them beside the buttons' captions; the skinned layout's
// zoom row shows the skin's own in place of them.
#include "frame/TeskResourceManager.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "resources/picker/PickerIds.h"
#include "services/Language.h"
#include "xui/Pictures.h"
#include "xui/preview/EffectPicturesIds.h"

namespace
{
/// A PNG of the resource chain beside the button's caption; the button stays as it is when it does not load.
void ShowPicture(CMFCButton& button, UINT picture)
{
    if (!button.GetSafeHwnd())
        return;
    if (const HBITMAP loaded = WICUtility::LoadPNG(nullptr, picture))
        button.SetImage(loaded);
}

/// Takes over the parent's control of that id, when it has one, and gives it the picture.
void BindWithPicture(CMFCButton& button, CWnd& parent, int id, UINT picture)
{
    if (!button.GetSafeHwnd() && (!parent.GetDlgItem(id) || !button.SubclassDlgItem(id, &parent)))
        return;
    ShowPicture(button, picture);
}
} // namespace

void CDlgWithZoomPreview::BindZoomButtons()
{
    if (!IsSkinned())
    {
        BindWithPicture(m_btn100, *this, IDC_EFFECT_ZOOM_100, IDB_EFFECT_ZOOM_100);
        BindWithPicture(m_btnBestFit, *this, IDC_EFFECT_BEST_FIT, IDB_EFFECT_BEST_FIT);
        return;
    }
    const CTeskResourceManager skin(kSkinModule);
    for (auto [button, id, picture] : {std::tuple{&m_btn100Skinned, IDC_EFFECT_ZOOM_100, IDB_SKIN_EFFECT_ZOOM_100},
                                       std::tuple{&m_btnBestFitSkinned, IDC_EFFECT_BEST_FIT, IDB_SKIN_EFFECT_BEST_FIT}})
        if (GetDlgItem(id) && button->SubclassDlgItem(id, this))
            button->SetSkinImage(skin.GetModuleResourceHandle(), picture);
}

void CDlgWithZoomPreview::SetButtonPictures()
{
    BindWithPicture(m_btnDefaults, *this, IDC_EFFECT_DEFAULTS, IDB_EFFECT_DEFAULTS);
    ShowPicture(m_btnRandomize, IDB_EFFECT_RANDOMIZE);
    if (HasPresets())
    {
        BindWithPicture(m_btnSavePreset, *this, IDC_EFFECT_SAVE_PRESET, IDB_EFFECT_SAVE_PRESET);
        ShowPicture(m_cboPresets, IDB_EFFECT_PRESETS);
        if (m_cboPresets.m_dropdown.GetSafeHwnd())
        {
            BindWithPicture(m_btnDropSavePreset, m_cboPresets.m_dropdown, IDC_PRESETS_SAVE, IDB_EFFECT_SAVE_PRESET);
            BindWithPicture(m_btnDropDefaults, m_cboPresets.m_dropdown, IDC_PRESETS_RESTORE, IDB_EFFECT_DEFAULTS);
        }
    }
    // The previews toggle shows what a press does: the panes while they are folded away, folding while they show.
    BindWithPicture(m_btnPreviewsVisible, *this, IDC_EFFECT_PREVIEWS_VISIBLE, IDB_EFFECT_PREVIEWS_SHOWN);
    if (m_btnPreviewsVisible.GetSafeHwnd())
        if (const HBITMAP folding = WICUtility::LoadPNG(nullptr, IDB_EFFECT_PREVIEWS_HIDDEN))
            m_btnPreviewsVisible.SetCheckedImage(folding);
    ShowPreviewModePicture();
}

void CDlgWithZoomPreview::ShowPreviewModePicture()
{
    ShowPicture(m_btnPreviewMode, IDB_EFFECT_PREVIEW_MODE + static_cast<UINT>(m_nPreviewMode));
}
