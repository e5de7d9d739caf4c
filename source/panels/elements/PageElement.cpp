#include "panels/elements/PageElement.h"

#include "framework/ComBSTR.h"
#include "framework/Module.h"
#include "panels/elements/PanelPictures.h"
#include "xui/Pictures.h"

void CPageElement::SetCommandName(CString name, int type)
{
    m_commandName = std::move(name);
    m_commandType = type;
}

bool PanelNamesEqual(const wchar_t* name, const wchar_t* other)
{
    if (!name || !*name)
        return false;
    const CComBSTR left(name);
    const CComBSTR right(other ? other : L"");
    return ::VarBstrCmp(left, right, LOCALE_USER_DEFAULT, 0) == static_cast<HRESULT>(VARCMP_EQ);
}

void LoadPanelPicture(CXToolbarImage& image, HINSTANCE module, UINT id)
{
    image.LoadImageW(module, id, /*useTransparent=*/false);
}

void LoadPanelPicture(std::unique_ptr<CXToolbarImage>& image, UINT id)
{
    if (!image)
        image = std::make_unique<CXToolbarImage>();
    LoadPanelPicture(*image, AfxFindResourceHandle(MAKEINTRESOURCE(id), L"PNG"), id);
}

void CopyPanelPicture(std::unique_ptr<CXToolbarImage>& image, CXToolbarImage* from)
{
    if (!from)
    {
        image.reset();
        return;
    }
    if (!image)
        image = std::make_unique<CXToolbarImage>();
    image->Copy(*from);
}
