/*
 * Lets the user edit colours and materials, and matches colours to a fixed palette. The public
 * edit methods pass their own name to Edit or EditTheMaterial, which add it to m_heard and then
 * ask editColour or, if that is not set, the system dialog. A material is edited by reading its
 * colour, editing that and setting it back.
 */
#include "gallery/host/SampleMaterialServices.h"

#include "framework/Wnd.h"

#include <commdlg.h>

#include <array>

namespace
{
/// The palette of indexed documents: the sixteen colours of old screens.
constexpr std::array<COLORREF, 16> kPalette = {
    RGB(0, 0, 0),     RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128), RGB(128, 0, 128),
    RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0), RGB(255, 255, 0),
    RGB(0, 0, 255),   RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

// The largest result, black against white, is 3 * 255 * 255 = 195075, so an int holds it.
int DistanceSquared(COLORREF a, COLORREF b)
{
    const auto square = [](int d) { return d * d; };
    return square(GetRValue(a) - GetRValue(b)) + square(GetGValue(a) - GetGValue(b)) +
           square(GetBValue(a) - GetBValue(b));
}

// Confirming the dialog with the colour unchanged counts as no edit, just like cancelling; the
// caller's colour is then left alone.
bool ChooseWithSystemDialog(COLORREF* colour, CWnd* parent)
{
    // Static, so the custom colours that the user mixes are still there when the dialog opens
    // again.
    static COLORREF custom[16] = {};
    CHOOSECOLORW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = HandleOf(parent);
    choice.rgbResult = *colour;
    choice.lpCustColors = custom;
    choice.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!::ChooseColorW(&choice) || choice.rgbResult == *colour)
        return false;
    *colour = choice.rgbResult;
    return true;
}
} // namespace

bool CSampleMaterialServices::Edit(const char* what, COLORREF* colour, CWnd* parent)
{
    // Written down before the editor opens, so a cancelled request is heard too.
    m_heard += (m_heard.empty() ? "" : " ") + std::string(what);
    return editColour ? editColour(colour, parent) : ChooseWithSystemDialog(colour, parent);
}

bool CSampleMaterialServices::EditTheMaterial(const char* what, IQGLMaterial* material, CWnd* parent)
{
    // A material without a settable colour never reaches Edit, so the request is written down
    // here. The other path leaves that to Edit, which keeps it to one entry per request.
    if (!material || (!material->IsSolidColor() && !material->TakesColor()))
    {
        m_heard += (m_heard.empty() ? "" : " ") + std::string(what);
        return false;
    }
    COLORREF colour = 0;
    material->GetColor(&colour);
    if (!Edit(what, &colour, parent))
        return false;
    material->SetColor(colour);
    return true;
}

CErrorAutoThrow CSampleMaterialServices::NotifyDropperColor(COLORREF colour)
{
    m_heard += (m_heard.empty() ? "" : " ") +
               std::string(CString::Formatted(L"NotifyDropperColor(%02X%02X%02X)", GetRValue(colour), GetGValue(colour),
                                              GetBValue(colour))
                               .ToUtf8());
    return kTeskSuccess;
}

bool CSampleMaterialServices::EditMaterial(IQGLMaterial** material, CWnd* parent, EColorMode, bool)
{
    // The material is changed in place; the caller's pointer stays the same.
    return EditTheMaterial("EditMaterial", *material, parent);
}

bool CSampleMaterialServices::EditColor(COLORREF* colour, CWnd* parent, EColorMode, bool)
{
    return Edit("EditColor", colour, parent);
}

bool CSampleMaterialServices::EditMaterialEx(IQGLMaterial** material, CWnd* parent, EColorMode)
{
    return EditTheMaterial("EditMaterialEx", *material, parent);
}

bool CSampleMaterialServices::EditColorEx(COLORREF* colour, CWnd* parent, EColorMode, bool)
{
    return Edit("EditColorEx", colour, parent);
}

// The chosen colour is snapped to the palette: RGB(200, 10, 10) is 3225 from RGB(255, 0, 0) and
// 5384 from RGB(128, 0, 0), so the index becomes 9 and the colour RGB(255, 0, 0). On a cancelled
// edit neither output is written.
bool CSampleMaterialServices::EditPaletteColor(int* index, COLORREF* colour, CWnd* parent, EColorMode mode, bool)
{
    if (!Edit("EditPaletteColor", colour, parent))
        return false;
    *index = ColorToPaletteIndex(*colour, mode);
    *colour = kPalette[static_cast<size_t>(*index)];
    return true;
}

int CSampleMaterialServices::ColorToPaletteIndex(COLORREF colour, EColorMode)
{
    size_t nearest = 0;
    // The strict comparison keeps the lower index when two entries are equally near.
    for (size_t i = 1; i < kPalette.size(); ++i)
        if (DistanceSquared(kPalette[i], colour) < DistanceSquared(kPalette[nearest], colour))
            nearest = i;
    return static_cast<int>(nearest);
}

void CSampleMaterialServices::PaletteIndexToColor(int index, COLORREF* colour, EColorMode)
{
    // An index outside 0 to 15 leaves the caller's colour as it was.
    if (index >= 0 && index < static_cast<int>(kPalette.size()))
        *colour = kPalette[static_cast<size_t>(index)];
}
