// What the hosted controls share: their font, bitmap copies, centring and pairs of pictures.
#pragma once

#include "containers/hosted/HostedControl.h"
#include "framework/Gdi.h"
#include "xui/Pictures.h"

#include <memory>

class CDC;

/// The grey that the controls' pictures leave clear.
constexpr COLORREF kHostedPictureClear = RGB(192, 192, 192);

/// An enabled, visible control answers input; others let it pass.
inline bool TakesInput(const CHostedControl& control)
{
    return control.IsEnabled() && control.IsVisible();
}

/// The container's paint font in the default character set, the font of every text that a control draws.
CFont MakeHostedFont(const CScrollContainer* container, bool italic = false);

/// The top-left corner at which something of that size is centred in the area (integer division).
inline CPoint CentredIn(const CRect& area, CSize size)
{
    return {area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2};
}

/// Copies the bitmap from its top-left corner to the rectangle, at the rectangle's size (SRCCOPY).
void CopyBitmap(CDC& dc, HBITMAP bitmap, const CRect& to);

/// Two pictures that a control loads together from one module, light grey clear, and owns. A copy loads its own.
class VELA_CONTROLS_API CToolbarImagePair
{
public:
    CToolbarImagePair() = default;
    CToolbarImagePair(const CToolbarImagePair& other) { *this = other; }
    CToolbarImagePair& operator=(const CToolbarImagePair& other);

    /// Loads nothing and gives true once a picture is there. A failed load leaves none, so that a retry loads.
    bool Load(HINSTANCE module, UINT firstId, UINT secondId);
    bool IsEmpty() const { return !m_first && !m_second; }
    bool HasBoth() const { return m_first && m_second; }
    const CXToolbarImage& First() const { return *m_first; }
    const CXToolbarImage& Second() const { return *m_second; }
    /// Draws the first or the second picture centred in the area, greyed when disabled. Only when HasBoth.
    void DrawCentredIn(CDC& dc, const CRect& area, bool second, bool disabled) const;

private:
    std::unique_ptr<CXToolbarImage> m_first;
    std::unique_ptr<CXToolbarImage> m_second;
    HINSTANCE m_module = nullptr;
    UINT m_firstId = 0;
    UINT m_secondId = 0;
};
