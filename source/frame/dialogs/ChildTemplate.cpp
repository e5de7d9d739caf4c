/*
 * Builds the template of a hidden child dialog, with its pixel position converted to dialog units.
 */
#include "frame/dialogs/ChildTemplate.h"

namespace
{
CPoint ToDialogUnits(CPoint pixels)
{
    constexpr CSize kUnitsPerCharacter(4, 8);
    const LONG character = ::GetDialogBaseUnits();
    // With base units of 8 by 16, pixel (100, 40) becomes (50, 20).
    return CPoint(pixels.x * kUnitsPerCharacter.cx / LOWORD(character),
                  pixels.y * kUnitsPerCharacter.cy / HIWORD(character));
}
} // namespace

CDialogTemplate MakeChildTemplate(const DLGTEMPLATE* source, CPoint position)
{
    CDialogTemplate child(source);
    child.ConvertToHiddenChild();
    child.SetPosition(ToDialogUnits(position));
    return child;
}
