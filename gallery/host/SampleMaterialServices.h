// The sample editor's material services: its colour editor, its palette and the colours its documents hold.
#pragma once

#include "gallery/host/HostObject.h"
#include "host/MaterialServices.h"

#include <functional>
#include <string>

/// Edits colours with the system's colour dialog, and materials by their colour. A palette of 16 colours serves
/// indexed mode. A test may put its own answer in place of the dialog, and reads what was asked of the services.
class CSampleMaterialServices : public THostObject<IMaterialServices>
{
public:
    /// The colour editor: true when the user changed the colour. By default the system's colour dialog.
    std::function<bool(COLORREF* colour, CWnd* parent)> editColour;
    bool rightEditDisabled = false;

    /// What was asked since the last call, with spaces between: "EditColor NotifyDropperColor(0A0B0C)".
    std::string TakeHeard() { return std::exchange(m_heard, {}); }

    CErrorAutoThrow NotifyDropperColor(COLORREF colour) override;
    bool EditMaterial(IQGLMaterial** material, CWnd* parent, EColorMode mode, bool) override;
    bool EditColor(COLORREF* colour, CWnd* parent, EColorMode mode, bool colourMatchingOff) override;
    bool EditMaterialEx(IQGLMaterial** material, CWnd* parent, EColorMode mode) override;
    bool EditColorEx(COLORREF* colour, CWnd* parent, EColorMode mode, bool colourMatchingOff) override;
    bool EditPaletteColor(int* index, COLORREF* colour, CWnd* parent, EColorMode mode, bool colourMatchingOff) override;
    int ColorToPaletteIndex(COLORREF colour, EColorMode mode) override;
    void PaletteIndexToColor(int index, COLORREF* colour, EColorMode mode) override;
    COLORREF MatchColor(COLORREF colour, EColorMode) override { return colour; }
    bool RightEditDisabled() override { return rightEditDisabled; }

private:
    bool Edit(const char* what, COLORREF* colour, CWnd* parent);
    bool EditTheMaterial(const char* what, IQGLMaterial* material, CWnd* parent);

    std::string m_heard;
};
