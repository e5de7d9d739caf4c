// The editor's side of a swatch grid: its swatches, their pictures and what a click or a drop does.
#pragma once

#include "framework/Geometry.h"
#include "framework/String.h"
#include "host/Material.h"

class CQDC;

/// Implemented by the editor and lent to a swatch grid, which it must outlive. Indices count from 0.
class VSwatchGridHost
{
public:
    virtual ~VSwatchGridHost() = default;

    /// Negative when none is selected.
    virtual int GetSelectedSwatch() = 0;
    virtual void SwatchClicked(int index, bool leftButton) = 0;
    virtual int GetSwatchCount() = 0;
    /// Draws the swatch into the context, whose device size and origin are the cell's.
    virtual void DrawSwatch(int index, CQDC* dc, CRect* cell) = 0;
    virtual void SwatchDoubleClicked() = 0;
    /// The insertion index is -1 when none is given. A host that keeps the material takes a reference of its own.
    virtual void DropMaterial(IQGLMaterial* material, int insertAt) = 0;
    virtual void GetSwatchTipTitle(int index, CString& title) = 0;
    virtual void GetSwatchTipText(int index, CString& text) = 0;
};
