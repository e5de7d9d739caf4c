// The sample editor's swatches: the materials of its palette, drawn for a swatch grid.
#pragma once

#include "gallery/host/HostObject.h"
#include "host/Material.h"
#include "host/ObjectFactory.h"
#include "host/SwatchGrid.h"

#include <string>
#include <vector>

class CQDC;

/// Paints a material over a rectangle of the context, in device pixels: a solid colour or mixed paint fills it, a
/// gradient runs from left to right between two colours that its name chooses, a pattern is a checkerboard.
void DrawSampleMaterial(IQGLMaterial* material, CQDC& dc, const CRect& rect);

/// Makes solid black materials (type 42), which a dragged colour then paints.
class CSampleObjectFactory : public THostObject<IObjectFactory>
{
public:
    CErrorAutoThrow CreateObject(int type, IUnknown** object) override;
};

/// A palette of materials that a swatch grid shows. It keeps a reference to each, and a record of what the grid asked
/// it to do.
class CSampleSwatches : public VSwatchGridHost
{
public:
    /// Colours round the hue circle, then a few gradients and patterns, `count` in all.
    explicit CSampleSwatches(int count = 0);

    int GetSelectedSwatch() override { return selected; }
    void SwatchClicked(int index, bool leftButton) override;
    int GetSwatchCount() override { return static_cast<int>(materials.size()); }
    void DrawSwatch(int index, CQDC* dc, CRect* cell) override;
    void SwatchDoubleClicked() override;
    void DropMaterial(IQGLMaterial* material, int insertAt) override;
    void GetSwatchTipTitle(int index, CString& title) override;
    void GetSwatchTipText(int index, CString& text) override;

    /// What the grid asked since the last call, with spaces between: "click(3,left) tip(3) drop(-1)". Drawing is
    /// counted in `drawn`, not recorded.
    std::string TakeHeard() { return std::exchange(m_heard, {}); }

    std::vector<CComPtr<IQGLMaterial>> materials;
    int selected = -1;
    int drawn = 0;

private:
    void Hear(const std::string& what);

    std::string m_heard;
};
