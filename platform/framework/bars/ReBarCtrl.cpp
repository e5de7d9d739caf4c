#include "framework/bars/ReBarCtrl.h"

IMPLEMENT_DYNAMIC(CReBarCtrl, CWnd)

BOOL CReBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_COOL_CLASSES};
    return ::InitCommonControlsEx(&classes) && CWnd::Create(REBARCLASSNAME, nullptr, style, rect, parent, id);
}

bool CReBarCtrl::AskAboutBand(UINT message, int index, REBARBANDINFO* band) const
{
    // The size that every version of the control accepts.
    band->cbSize = REBARBANDINFOW_V6_SIZE;
    return Ask(message, index, band);
}
