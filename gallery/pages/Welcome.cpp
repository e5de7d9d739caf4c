/*
 * Shows the language, the path of the resource library and the screen's resolution beside a small
 * form for an imaginary image. DoDataExchange carries the form's values between the controls and
 * the members, and the button's handler fetches them and logs a sentence; no image is created.
 */
#include "gallery/Page.h"
#include "gallery/pages/WelcomeIds.h"
#include "services/Language.h"

namespace
{
CString LanguageLibraryPath()
{
    const HINSTANCE library = CConnectLanguage::Instance().GetModuleResourceHandle(kControlsModule);
    // This text is what the page shows when there is no module handle; otherwise GetModuleFileName
    // overwrites it.
    wchar_t path[MAX_PATH] = L"VelaControlsRC.DLL is missing";
    if (library)
        ::GetModuleFileName(library, path, MAX_PATH);
    return path;
}

class CWelcomePage : public CGalleryPage
{
public:
    CWelcomePage() : CGalleryPage(L"PAGE_WELCOME") {}

private:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, IDC_WELCOME_NAME, m_name);
        DDX_Text(exchange, IDC_WELCOME_WIDTH, m_width);
        DDX_Check(exchange, IDC_WELCOME_TRANSPARENT, m_transparent);
    }

    BOOL OnInitDialog() override
    {
        SetDlgItemText(IDC_WELCOME_LANGUAGE, CConnectLanguage::Instance().GetLanguage());
        SetDlgItemText(IDC_WELCOME_RESOURCES, LanguageLibraryPath());
        SetDlgItemText(IDC_WELCOME_SCALE, CString::Formatted(L"%d dpi", CClientDC(this).GetDeviceCaps(LOGPIXELSX)));
        return CGalleryPage::OnInitDialog();
    }

    afx_msg void OnCreateImage()
    {
        // UpdateData returns FALSE when a field cannot be converted, such as letters for the
        // width, and then nothing is logged.
        if (UpdateData())
            Log(CString::Formatted(L"\"%s\" would be %d pixels wide and %s", m_name, m_width,
                                   m_transparent ? L"transparent" : L"white"));
    }

    CString m_name = L"Harbour at dusk";
    int m_width = 6000;
    // An int rather than a bool, because DDX_Check transfers a button state.
    int m_transparent = BST_UNCHECKED;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWelcomePage, CGalleryPage)
    ON_BN_CLICKED(IDC_WELCOME_CREATE, &CWelcomePage::OnCreateImage)
END_MESSAGE_MAP()

const TPageEntry<CWelcomePage> kEntry(
    {EPageGroup::Start, L"welcome", L"Welcome",
     L"The controls and dialogs of a raster image editor, in three DLLs: the library, its language resources and "
     L"its platform."});
} // namespace
