// What the tests of the layers page share: its layers as they first stand, and a fixture that opens the page.
#pragma once

#include "containers/tree/TreeViewContainerEx.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/palettes/LayersIds.h"
#include "tests/gallery/GalleryLog.h"
#include "tests/support/ControlTest.h"

#include <vector>

// The page's layers, in their first order.
inline constexpr int kTitleNode = 0;
inline constexpr int kForegroundNode = 1;
inline constexpr int kFlowersNode = 2;
inline constexpr int kDetailsNode = 4;
inline constexpr int kBirdNode = 5;
inline constexpr int kLakeNode = 7;
inline constexpr int kMountainsNode = 10;
inline constexpr int kBackgroundNode = 12;

/// Opens the layers page and finds its tree.
class CLayersPageFixture : public testing::Test
{
protected:
    CLayersPageFixture()
    {
        EXPECT_TRUE(gallery.Open(L"layers"));
        user.Settle();
        tree = dynamic_cast<CTreeViewContainerEx*>(gallery.GetPage()->GetDlgItem(IDC_LAYERS_TREE));
    }

    std::vector<CString> TakeLog() { return TakeLogLines(*gallery.GetDlgItem(IDC_LOG), m_logRead); }

    /// A point on the node's text.
    CPoint OnText(int node) const
    {
        return {tree->GetNode(node)->rcText.left + 8 - tree->GetHPosition(), tree->GetLineRect(node).CenterPoint().y};
    }

    CLeftoverCheck leftovers;
    CTestApp app;
    CSampleHost host;
    CUser user;
    CGalleryWindow gallery{/*keepSettings=*/false};
    CTreeViewContainerEx* tree = nullptr;

private:
    int m_logRead = 0;
};
