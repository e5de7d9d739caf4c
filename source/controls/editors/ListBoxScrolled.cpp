#include "controls/editors/ListBoxScrolled.h"

#include "framework/MessageMap.h"

BEGIN_MESSAGE_MAP(CListBoxScrolled, CListBox)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CListBoxScrolled::OnVScroll(UINT code, UINT position, CWnd* bar)
{
    CListBox::OnVScroll(code, position, bar);
    NotifyParent(kScrolled);
}
