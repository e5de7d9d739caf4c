#include "numedit/sliders/GdiPlusBitmap.h"

#include "framework/GdiPlus.h"
#include "framework/Module.h"

#include <shlwapi.h>

CGdiPlusBitmap::CGdiPlusBitmap() = default;
CGdiPlusBitmap::~CGdiPlusBitmap() = default;

CGdiPlusBitmapResource::~CGdiPlusBitmapResource()
{
    m_bitmap.reset();
}

bool CGdiPlusBitmapResource::Load(const wchar_t* name, const wchar_t* type, HMODULE module)
{
    m_bitmap.reset();
    const auto bytes = AfxLoadResource(name, type, module);
    if (bytes.empty())
        return false;
    m_stream.Attach(::SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
    if (!m_stream)
        return false;
    AfxStartGdiPlus();
    m_bitmap.reset(Gdiplus::Bitmap::FromStream(m_stream, /*useEmbeddedColorManagement=*/FALSE));
    if (m_bitmap && m_bitmap->GetLastStatus() != Gdiplus::Ok)
        m_bitmap.reset();
    return m_bitmap != nullptr;
}
