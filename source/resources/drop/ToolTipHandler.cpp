#include "resources/drop/ToolTipHandler.h"

#include "frame/TeskResourceManager.h"
#include "framework/WinApp.h"

namespace
{
/// Ids below this are the dialog's own buttons (IDOK, IDCANCEL, ...), which have no tips.
constexpr int kFirstTippedId = 8;

/// "prompt\ntip" gives the tip; a text without a prompt is the tip itself.
CString TipPart(const CString& text)
{
    return text.Find(L'\n') > 0 ? text.Mid(text.ReverseFind(L'\n') + 1) : text;
}
} // namespace

int CToolTipHandler::AddControlToolTips(CWnd* parent)
{
    if (!parent || !parent->GetSafeHwnd())
        return 0;
    if (!m_toolTips.GetSafeHwnd() && !m_toolTips.Create(parent))
        return 0;
    const CTeskResourceManager resources(kControlsModule);
    int added = 0;
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
    {
        const int id = child->GetDlgCtrlID();
        if (id < kFirstTippedId || id == static_cast<int>(ID_HELP))
            continue;
        const CString tip = TipPart(CString::FromResource(id));
        if (!tip.IsEmpty() && m_toolTips.AddTool(child, tip))
            ++added;
    }
    return added;
}
