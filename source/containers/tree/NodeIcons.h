// The pictures that a tree draws beside its nodes, loaded once for each id.
#pragma once

#include "frame/Api.h"
#include "framework/Gdi.h"

#include <map>
#include <memory>

/// A node icon: a PNG with alpha, or a bitmap with a transparent colour.
class CNodeIcon
{
public:
    /// A "PNG" resource of the id from the module that holds it, else a bitmap; false when neither loads.
    bool Load(int id, COLORREF transparent);
    CSize GetSize() const { return m_picture.GetSize(); }
    void Draw(HDC dc, CPoint corner) const;

private:
    CBitmap m_picture;
    bool m_bAlpha = false;
    COLORREF m_transparent = 0;
};

/// The icons of a tree by id. An id that loads nothing is remembered too, so that painting never loads again.
class CNodeIconCache
{
public:
    /// Null for an id without a picture.
    const CNodeIcon* Get(int id, COLORREF transparent);
    void Clear() { m_icons.clear(); }

private:
    std::map<int, std::unique_ptr<CNodeIcon>> m_icons;
};
