/*
 * Puts a tree under the fixture's parent window and turns what the tree reports into a string that
 * tests compare. The constructor wraps the parent's notification handler: it logs the tree's own
 * messages, answers them from fields a test may set at any moment, and hands the rest to the
 * handler that was there before. The other functions build nodes from a short text and read the
 * tree back as text, so a test can state a tree and its outcome in a few characters.
 */
#include "tests/containers/tree/TreeTest.h"

#include "containers/tree/HistoryContainer.h"
#include "framework/StringArray.h"

#include <algorithm>

namespace
{
std::string Narrow(const CString& text)
{
    std::string narrow;
    for (int i = 0; i < text.GetLength(); ++i)
        narrow += static_cast<char>(text[i]);
    return narrow;
}
} // namespace

CTreeTest::CTreeTest(CTreeViewContainer* made) : tree(made)
{
    // From here the container owns the tree and the tree member only points at it. A test that
    // resets the container has to set both again before it uses the tree.
    container.reset(made);
    const auto logContainer = parent.onNotification;
    // The previous handler is captured by value because this assignment replaces it.
    parent.onNotification = [this, logContainer](const SNotification& n) -> std::optional<LRESULT> {
        const auto hear = [&](const std::string& text) { messages += (messages.empty() ? "" : " ") + text; };
        switch (n.message)
        {
        case WM_TREE_UPDATING:
            hear("updating(" + std::to_string(n.lParam) + ")");
            if (onMessage)
                onMessage(n);
            return 0;
        case WM_TREE_SELECT_QUERY:
            hear("select?(" + std::to_string(n.wParam) + ")");
            // The hook runs before vetoAnswer is read, so a test may still change the answer from
            // inside it.
            if (onMessage)
                onMessage(n);
            return vetoAnswer;
        case WM_TREE_DROP_QUERY:
            return dropAnswer;
        case WM_TREE_DROP_TARGET_QUERY:
        {
            const auto* query = reinterpret_cast<const STreeDropTargetQuery*>(n.wParam);
            hear(std::string("target(") + (query->bDrop ? "drop" : "move") + ")");
            return targetAnswer;
        }
        case WM_TREE_DROP_ON_TARGET:
            hear("on-target");
            return 0;
        case WM_TREE_REORDER:
        {
            const auto* r = reinterpret_cast<const STreeReorderNotify*>(n.wParam);
            hear("reorder(" + std::to_string(r->nFromNode) + "," + std::to_string(r->nCount) + "," +
                 std::to_string(r->nToNode) + "," + std::to_string(static_cast<int>(r->eArea)) + ")");
            return 0;
        }
        case WM_TREE_FILES_DROPPED:
        {
            // For a history container wParam is a plain number, so this check has to come before
            // wParam is read as a pointer to the file names.
            if (dynamic_cast<CHistoryContainer*>(tree))
            {
                hear("paint(" + std::to_string(n.wParam) + ")");
                return 0;
            }
            const auto* files = reinterpret_cast<const CStringArray*>(n.wParam);
            std::string names;
            for (const CString& name : *files)
                names += (names.empty() ? "" : ";") + Narrow(name);
            hear("files(" + std::to_string(reinterpret_cast<const SDropInfo*>(n.lParam)->nNode) + ":" + names + ")");
            return 0;
        }
        case WM_CONTAINER_IMAGE_QUERY:
            if (n.wParam == 0 || n.wParam == 1) // a node tip's or a thumbnail's
                return reinterpret_cast<LRESULT>(thumbnail);
            return logContainer(n);
        case WM_TREE_DROP_OTHER:
            hear("other(" + std::to_string(reinterpret_cast<const SDropInfo*>(n.lParam)->nNode) + ")");
            return 0;
        default:
            return logContainer(n);
        }
    };
}

void CTreeTest::AddNodes(const std::string& description)
{
    // Each node takes three characters: "A0 B1" has five, so the loop reads at 0 and 3 and stops
    // at 6. Levels are single digits, 0 to 9.
    for (size_t at = 0; at + 1 < description.size(); at += 3)
    {
        const CString text(std::wstring(1, static_cast<wchar_t>(description[at])).c_str());
        // The memento counts from the present number of lines, so the first node added to a tree
        // of two gets 1002. A failed assertion leaves only this function, not the calling test.
        ASSERT_GE(tree->AddNode(1000 + tree->GetLineCount(), text, description[at + 1] - '0', 0,
                                SNodeInfo::kDefaultColour, 0),
                  0)
            << at;
    }
}

std::string CTreeTest::Heights()
{
    std::string heights;
    // Nodes under a shut parent stay in the list and show up with height 0.
    for (int node = 0; node < tree->GetLineCount(); ++node)
        heights += (heights.empty() ? "" : " ") + Narrow(tree->GetNode(node)->strText) + ":" +
                   std::to_string(tree->GetLineHeight(node));
    return heights;
}

CPoint CTreeTest::OnText(int node)
{
    const CRect line = tree->GetLineRect(node);
    const SNodeInfo& info = *tree->GetNode(node);
    // The point stays at least 4 pixels right of the expander's centre, so that it lies on the
    // text where the two slots meet.
    const int left = std::max<int>(info.rcExpander.CenterPoint().x + 4, info.rcText.left);
    return {left + 3 - tree->GetHPosition(), line.top + line.Height() / 2};
}

std::string CTreeTest::Selected()
{
    std::string selected;
    for (int node = 0; node < tree->GetLineCount(); ++node)
        if (tree->GetLine(node)->bSelected)
            selected += Narrow(tree->GetNode(node)->strText);
    return selected;
}
