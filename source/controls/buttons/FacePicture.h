#pragma once

#include "frame/helpers/Pixels.h"
#include "framework/Gdi.h"

/// The picture of a bitmap button or static, and the two forms that it is drawn in: centred on the face colour, for
/// an enabled and for a disabled window. The forms keep the size that they were built for.
class CFacePicture
{
public:
    /// The frame that a control which is not flat draws on each side.
    static constexpr int kFrameWidth = 2;

    /// Takes a PNG of `pngModule` if there is one, else a palette bitmap of the resource chain, whose greys take the
    /// given colours. The earlier picture is gone even after a failure.
    bool Load(UINT id, HINSTANCE pngModule, const ColourLookup& colours);
    /// Takes the bitmap's handle over. False, changing nothing, when there is none.
    bool Adopt(CBitmap* bitmap);
    void Clear() { *this = {}; }

    /// Builds both forms alike; the control then gives the disabled one its look. False without a picture.
    bool BuildForms(CSize client, bool flat, COLORREF face);
    CBitmap& Form(bool enabled) { return enabled ? m_normal : m_disabled; }

private:
    CBitmap OnFace(CSize size, COLORREF face) const;

    CBitmap m_source;
    bool m_hasAlpha = false;
    CBitmap m_normal;
    CBitmap m_disabled;
};
