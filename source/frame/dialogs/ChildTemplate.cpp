#include "frame/dialogs/ChildTemplate.h"

namespace
{
constexpr DWORD kTopLevelStyles = WS_POPUP | WS_MINIMIZE | WS_MAXIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                  WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_SYSMODAL;

CPoint ToDialogUnits(CPoint pixels)
{
    constexpr CSize kUnitsPerCharacter(4, 8);
    const LONG character = ::GetDialogBaseUnits();
    return CPoint(pixels.x * kUnitsPerCharacter.cx / LOWORD(character),
                  pixels.y * kUnitsPerCharacter.cy / HIWORD(character));
}
} // namespace

CDialogTemplate MakeChildTemplate(const DLGTEMPLATE* source, CPoint position)
{
    CDialogTemplate child(source);
    child.SetStyle((child.GetStyle() | WS_CHILD | DS_CONTROL) & ~(kTopLevelStyles | WS_VISIBLE));
    child.SetPosition(ToDialogUnits(position));
    return child;
}
