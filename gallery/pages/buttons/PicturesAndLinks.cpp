/*
 * Shows static pictures, two hyperlinks and a waiting wheel on a gallery page, each attached to a
 * control that the dialog template already holds. OnInitDialog configures them and ticks both
 * check boxes to match the starting state. From then on one box enables or disables three of the
 * pictures, and the other starts or stops the wheel. The page itself paints a coloured patch under
 * the transparent picture whenever its background is erased.
 */
#include "controls/statics/Hyperlink2.h"
#include "controls/statics/StaticPng.h"
#include "controls/statics/TeskStaticBitmap.h"
#include "controls/statics/WaitingControl.h"
#include "framework/Module.h"
#include "gallery/LinkScheme.h"
#include "gallery/Page.h"
#include "gallery/pages/buttons/PicturesAndLinksIds.h"
#include "gallery/pictures/tools/ToolPictureIds.h"

namespace
{
constexpr COLORREF kBackdrop = RGB(251, 227, 174);

class CPicturesAndLinksPage : public CGalleryPage
{
public:
    CPicturesAndLinksPage() : CGalleryPage(L"PAGE_PICTURES_AND_LINKS") {}

private:
    BOOL OnInitDialog() override
    {
        m_flat.SubclassDlgItem(IDC_PICTURES_FLAT, this);
        m_flat.SetBitmap(IDB_TOOL_LANDSCAPE);
        m_framed.SubclassDlgItem(IDC_PICTURES_FRAMED, this);
        m_framed.SetFlatStyle(FALSE);
        m_framed.SetBitmap(IDB_TOOL_CAMERA);
        m_transparent.SubclassDlgItem(IDC_PICTURES_TRANSPARENT, this);
        m_transparent.SetTransparentBackground(TRUE);
        m_transparent.SetBitmap(IDB_TOOL_CAMERA);
        m_png.SubclassDlgItem(IDC_PICTURES_PNG, this);
        m_png.SetImage(AfxGetInstanceHandle(), IDB_TOOL_SNAPSHOT);
        CheckDlgButton(IDC_PICTURES_ENABLED, BST_CHECKED);

        SetUpLink(m_goodLink, IDC_PICTURES_GOOD_LINK, L"vela-gallery:help/layer-masks");
        // A target that starts with a slash is not offered to the browser when the shell cannot open it.
        SetUpLink(m_badLink, IDC_PICTURES_BAD_LINK, L"/Missing manuals/Printed manual.pdf");

        m_wheel.SubclassDlgItem(IDC_PICTURES_WHEEL, this);
        m_wheel.StartWaiting();
        CheckDlgButton(IDC_PICTURES_WAIT, BST_CHECKED);
        return CGalleryPage::OnInitDialog();
    }

    // Attaches the control first, so that the address, tip and cursor are set on a link that has
    // its window.
    void SetUpLink(CHyperlink2& link, int id, const wchar_t* url)
    {
        link.SubclassDlgItem(id, this);
        link.SetURL(url);
        link.SetupTooltip();
        // A null instance asks for the system's own hand cursor, which is shared and must not be
        // destroyed.
        link.SetLinkCursor(::LoadCursor(nullptr, IDC_HAND));
    }

    /// Something for the transparent picture to let through.
    afx_msg BOOL OnEraseBkgnd(CDC* dc)
    {
        // The base erases first; in the other order it would paint over the patch.
        CGalleryPage::OnEraseBkgnd(dc);
        // The place is asked for at each erasing, so the patch stays under the picture even if the
        // control has moved.
        dc->FillSolidRect(m_transparent.GetRectInParent(), kBackdrop);
        // Tells Windows that the background is done.
        return TRUE;
    }

    afx_msg void OnEnablePictures()
    {
        // The PNG picture is of another class, which this list of pointers does not cover, so it
        // keeps its state.
        for (CTeskStaticBitmap* picture : {&m_flat, &m_framed, &m_transparent})
            picture->EnableWindow(IsDlgButtonChecked(IDC_PICTURES_ENABLED));
    }

    afx_msg void OnWait()
    {
        // Follows the box's state instead of toggling, so the wheel cannot get out of step with
        // the tick.
        if (IsDlgButtonChecked(IDC_PICTURES_WAIT))
            m_wheel.StartWaiting();
        else
            m_wheel.EndWaiting();
    }

    /// None of these controls has news for its parent.
    CString Describe(const SNotification&) const override { return {}; }

    CTeskStaticBitmap m_flat;
    CTeskStaticBitmap m_framed;
    CTeskStaticBitmap m_transparent;
    CStaticPng m_png;
    CLinkScheme m_scheme;
    CHyperlink2 m_goodLink;
    CHyperlink2 m_badLink;
    CWaitingControl m_wheel;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPicturesAndLinksPage, CGalleryPage)
    ON_WM_ERASEBKGND()
    ON_BN_CLICKED(IDC_PICTURES_ENABLED, &CPicturesAndLinksPage::OnEnablePictures)
    ON_BN_CLICKED(IDC_PICTURES_WAIT, &CPicturesAndLinksPage::OnWait)
END_MESSAGE_MAP()

const TPageEntry<CPicturesAndLinksPage> kEntry(
    {EPageGroup::Buttons, L"pictures-and-links", L"Pictures and links",
     L"CTeskStaticBitmap, CStaticPng, CHyperlink2 and CWaitingControl. Point at a link, then follow it."});
} // namespace
