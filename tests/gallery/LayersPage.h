// What the tests of the layers page share: its layers as they first stand, and a fixture that opens the page.
#pragma once

#include "containers/tree/TreeViewContainerEx.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/palettes/LayersIds.h"
#include "tests/gallery/GalleryPageTest.h"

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
class CLayersPageFixture : public CGalleryPageTest
{
protected:
    CLayersPageFixture() : CGalleryPageTest(L"layers") { tree = Find<CTreeViewContainerEx>(IDC_LAYERS_TREE); }

    /// A point on the node's text.
    CPoint OnText(int node) const
    {
        return {tree->GetNode(node)->rcText.left + 8 - tree->GetHPosition(), tree->GetLineRect(node).CenterPoint().y};
    }

    CTreeViewContainerEx* tree = nullptr;
};
