// The locator button and its window: the whole picture, in which the user drags the part that the panes show.
#include "frame/Placeholder.h"
#include "frame/TeskResourceManager.h"
#include "framework/Controls.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "services/Language.h"
#include "xui/preview/EffectPicturesIds.h"

void CDlgWithZoomPreview::MakeLocator()
{
    // The button shows only where its placeholder did: previews folded away before it was made stay folded.
    const DWORD shown = PlaceholderVisibility(IDC_EFFECT_LOCATOR);
    const auto place = SPlaceholder::Remove(this, IDC_EFFECT_LOCATOR);
    CMFCButton& button = IsSkinned() ? static_cast<CMFCButton&>(m_btnLocator) : m_btnLocatorSys;
    // The button works only while held, which keys cannot do, so it takes no focus.
    if (!place || !place->Fill(button, shown | BS_OWNERDRAW, WC_BUTTON))
    {
        m_bHasLocator = FALSE;
        return;
    }
    button.SetFont(&m_Font);
    if (IsSkinned())
    {
        const CTeskResourceManager skin(kSkinModule);
        m_btnLocator.SetSkinImage(skin.GetModuleResourceHandle(), IDB_SKIN_EFFECT_LOCATOR);
    }
    else
        m_btnLocatorSys.SetPicture(IDB_EFFECT_LOCATOR);
}

void CDlgWithZoomPreview::OnLocator()
{
    // Without a source picture, or in a frame without a locator, there is nothing to locate.
    if (!m_bHasLocator || !m_pLocatorDlg || m_nImageWidth <= 0 || m_nImageHeight <= 0 || !m_itOriginal.IsAttached())
        return;
    CLocatorDlg& locator = *m_pLocatorDlg;
    locator.m_itImage.Detach();
    locator.m_itImage = m_itOriginal;
    locator.m_itMask.Detach();
    if (m_itSelection.IsAttached() && m_itSelection.GetSize() == m_itOriginal.GetSize())
        locator.m_itMask = m_itSelection;
    locator.m_rcImage = CRect(0, 0, m_nImageWidth, m_nImageHeight);
    locator.m_rcFrame = m_rcCurrentBounds;
    const CWindowWatch watch(*this);
    const INT_PTR result = locator.DoModal();
    if (watch.IsGone() || result != IDOK)
        return;
    locator.m_itImage.Detach();
    locator.m_itMask.Detach();
    m_rcCurrentBounds = locator.m_rcFrame;
    UpdatePreviewCenter();
    GetResampledTile(false);
    SetOverlayOrigin();
    if (m_bShowOriginal)
        InvalidateRect(&m_rcOriginal, FALSE);
    PostMessage(WM_PAINT);
}
