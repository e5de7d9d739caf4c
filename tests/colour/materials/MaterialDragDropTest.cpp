/*
 * Checks how a material travels through OLE drag and drop as the decimal text of its address. The
 * helpers build clipboard blocks as a foreign program could, so that reading and the drop target
 * can be tried without a mouse. Later tests run whole drags with a simulated user, from a
 * placeholder window onto a swatch grid that reports to a sample host. That host's record of calls
 * and its swatch count show whether a drop got through.
 */
#include "colour/materials/MaterialDragDrop.h"

#include "colour/materials/SwatchGridWnd.h"
#include "gallery/host/SampleDataObject.h"
#include "gallery/host/SampleMaterial.h"
#include "gallery/host/SampleSwatches.h"
#include "tests/support/ControlTest.h"

#include <cstring>
#include <memory>

namespace
{
FORMATETC GlobalFormat(CLIPFORMAT format)
{
    return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

/// A block of the material format as another program would send it.
CComPtr<IDataObject> MaterialData(const std::wstring& text, bool withEnd = true)
{
    // c_str() has a terminator after its last character, so copying one character more stays
    // inside the string. L"123" gives 8 bytes with its end and 6 without.
    const size_t bytes = (text.size() + (withEnd ? 1 : 0)) * sizeof(wchar_t);
    std::vector<BYTE> block(bytes);
    std::memcpy(block.data(), text.c_str(), bytes);
    return MakeSampleData(MaterialClipboardFormat(), block);
}

std::optional<LONGLONG> NumberIn(const std::wstring& text, bool withEnd = true)
{
    COleDataObject data;
    data.Attach(MaterialData(text, withEnd));
    const CUniqueGlobal block = data.GetGlobalData(MaterialClipboardFormat());
    return ReadMaterialNumber(block.get());
}

class MaterialDragDropTest : public CControlTest
{
protected:
    CSwatchGridWnd& ShowGrid()
    {
        grid.SetDataSource(&swatches);
        EXPECT_EQ(grid.Create(&parent, CRect(200, 20, 275, 89), 300, true), 1);
        return grid;
    }

    // The grid is given this host's address, so the host is declared first and thus destroyed
    // last.
    CSampleSwatches swatches{5};
    CSwatchGridWnd grid;
};

TEST_F(MaterialDragDropTest, TheRenderedBlockHoldsThePointersTextAndItsEnd)
{
    const CComPtr<IQGLMaterial> material = CSampleMaterial::Solid(RGB(1, 2, 3));
    const CString text = MaterialText(material);
    EXPECT_EQ(text, CString::Formatted(L"%lld", static_cast<long long>(reinterpret_cast<INT_PTR>(material.p))));

    CComPtr<IDataObject> kept;
    {
        // The source ends with this inner block, while the reference in kept outlasts it for the
        // check that follows.
        CMatDataSource source;
        source.SetMaterialText(text);
        kept = source.GetDataObject();
        FORMATETC asked = GlobalFormat(MaterialClipboardFormat());
        STGMEDIUM medium{};
        ASSERT_EQ(kept->GetData(&asked, &medium), S_OK);
        EXPECT_EQ(::GlobalSize(medium.hGlobal), (static_cast<SIZE_T>(text.GetLength()) + 1) * 2);
        const auto* rendered = static_cast<const wchar_t*>(::GlobalLock(medium.hGlobal));
        EXPECT_EQ(CString(rendered), text);
        EXPECT_EQ(rendered[text.GetLength()], L'\0');
        ::GlobalUnlock(medium.hGlobal);
        ::ReleaseStgMedium(&medium);
        FORMATETC other = GlobalFormat(CF_UNICODETEXT);
        EXPECT_NE(kept->QueryGetData(&other), S_OK);
    }
    // Data that a target keeps past its source offers nothing more.
    FORMATETC asked = GlobalFormat(MaterialClipboardFormat());
    EXPECT_NE(kept->QueryGetData(&asked), S_OK);
}

TEST_F(MaterialDragDropTest, TheNumberIsReadWithinTheBlock)
{
    EXPECT_EQ(NumberIn(L"123"), 123);
    // The smallest 64-bit number is still read, while 9223372036854775808 below, one more than the
    // largest, is refused and not clamped.
    EXPECT_EQ(NumberIn(L"-9223372036854775808"), std::numeric_limits<LONGLONG>::min());
    // No terminator follows these four characters, so the reader has to stop at the block's size
    // instead of searching for an end.
    EXPECT_EQ(NumberIn(L"4711", /*withEnd=*/false), 4711);
    EXPECT_EQ(NumberIn(L"9223372036854775808"), std::nullopt);
    EXPECT_EQ(NumberIn(L"12a"), std::nullopt);
    EXPECT_EQ(NumberIn(L""), std::nullopt);
    EXPECT_EQ(NumberIn(L"-"), std::nullopt);
    EXPECT_EQ(ReadMaterialNumber(nullptr), std::nullopt);
}

TEST_F(MaterialDragDropTest, TheTargetOffersToMoveOnlyMaterials)
{
    CMatDropTarget target;
    COleDataObject text;
    text.Attach(MakeTextData(L"words"));
    COleDataObject material;
    material.Attach(MaterialData(L"42"));
    EXPECT_EQ(target.OnDragEnter(&ShowGrid(), &text, 0, CPoint(5, 20)), DROPEFFECT_NONE);
    EXPECT_EQ(target.OnDragOver(&grid, &material, 0, CPoint(5, 20)), DROPEFFECT_MOVE);
    // The plain parent gets the same answer as the grid: the offered format decides the effect
    // here, not the window.
    EXPECT_EQ(target.OnDragOver(&parent, &material, 0, CPoint(5, 20)), DROPEFFECT_MOVE);
    EXPECT_FALSE(target.OnDrop(&grid, &text, DROPEFFECT_MOVE, CPoint(5, 20)));
    // Of another window's kind: taken, and nobody is told.
    EXPECT_TRUE(target.OnDrop(&parent, &material, DROPEFFECT_MOVE, CPoint(5, 20)));
    EXPECT_EQ(swatches.TakeHeard(), "");
}

TEST_F(MaterialDragDropTest, ANumberThatIsNotThisProgramsRunningDragIsRefused)
{
    const CComPtr<IQGLMaterial> ours = CSampleMaterial::Solid(RGB(1, 2, 3));
    CMatDropTarget target;
    // The first text is the address of a live material in this very process, and still it is
    // refused, because no drag is running. 1 and -1 parse as numbers but point to no object, so
    // they have to be refused before anything uses them as pointers.
    for (const CString& text : {MaterialText(ours), CString(L"1"), CString(L"-1")})
    {
        SCOPED_TRACE(text.ToUtf8());
        COleDataObject foreign;
        foreign.Attach(MaterialData(text.GetString()));
        EXPECT_FALSE(target.OnDrop(&ShowGrid(), &foreign, DROPEFFECT_MOVE, CPoint(5, 20)));
        grid.DestroyWindow();
    }
    EXPECT_EQ(swatches.TakeHeard(), "");
    EXPECT_EQ(swatches.GetSwatchCount(), 5);
}

TEST_F(MaterialDragDropTest, AMaterialDraggedOntoTheGridJoinsTheHostsSwatches)
{
    CWnd& from = parent.AddPlaceholder(400, CRect(20, 20, 60, 60));
    // 30 swatches make six rows of five, of which three show. The first visible swatch can thus go
    // up to 15, and scrolling to 10 is not cut short.
    swatches.materials = CSampleSwatches(30).materials;
    ShowGrid().Scroll(10);
    ASSERT_EQ(grid.GetFirstVisible(), 10);
    const CComPtr<IQGLMaterial> material = CSampleMaterial::Solid(RGB(200, 10, 10));
    CMatDropSource source;
    DROPEFFECT effect = DROPEFFECT_NONE;
    user.MoveTo(from);
    user.Press();
    // The drag runs a message loop of its own, which the moves and the release below feed. The
    // effect may be read once that loop has ended.
    user.Start([&] { effect = DragMaterial(from, material, source); });
    user.MoveTo(grid, CPoint(30, 30));
    user.MoveTo(grid, CPoint(32, 32));
    user.Release();
    ASSERT_TRUE(user.WaitUntil([&] { return !user.IsInNestedLoop(); }));
    EXPECT_EQ(effect, DROPEFFECT_MOVE);
    // No cell is chosen while a material hovers, so the host is given no place, however far the grid scrolled.
    EXPECT_EQ(swatches.TakeHeard(), "drop(-1)");
    ASSERT_EQ(swatches.GetSwatchCount(), 31);
    EXPECT_EQ(swatches.materials.back().p, material.p);
}

TEST_F(MaterialDragDropTest, ADragWhoseSourceIsDestroyedOnTheWayStopsAndDropsNothing)
{
    CWnd& from = parent.AddPlaceholder(400, CRect(20, 20, 60, 60));
    ShowGrid();
    const CComPtr<IQGLMaterial> material = CSampleMaterial::Solid(RGB(200, 10, 10));
    // As when the window that owns the drop source is destroyed in the middle of its drag.
    auto source = std::make_unique<CMatDropSource>();
    // Starts as a move, so that the DROPEFFECT_NONE expected at the end must come from the drag
    // itself.
    DROPEFFECT effect = DROPEFFECT_MOVE;
    user.MoveTo(from);
    user.Press();
    user.Start([&] { effect = DragMaterial(from, material, *source); });
    user.MoveTo(grid, CPoint(30, 30));
    ASSERT_TRUE(user.IsInNestedLoop());
    source.reset();
    // The button stays down until the loop has ended, so it is the lost source that ends the drag
    // and not a release.
    user.MoveTo(grid, CPoint(32, 32));
    ASSERT_TRUE(user.WaitUntil([&] { return !user.IsInNestedLoop(); }));
    user.Release();
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(swatches.GetSwatchCount(), 5);
}

TEST_F(MaterialDragDropTest, AWindowWithoutAFactoryOrAnObjectDragsNothing)
{
    EXPECT_FALSE(MaterialForSolidColourDrag(nullptr, RGB(1, 2, 3)));
    EXPECT_FALSE(MaterialForDrag(nullptr));
    const CComPtr<CSampleObjectFactory> factory = new CSampleObjectFactory;
    const CComPtr<IQGLMaterial> made = MaterialForSolidColourDrag(factory, RGB(9, 8, 7));
    ASSERT_TRUE(made);
    COLORREF colour = 0;
    made->GetColor(&colour);
    EXPECT_EQ(colour, RGB(9, 8, 7));
    EXPECT_TRUE(made->IsSolidColor());
    const CComPtr<IQGLMaterial> gradient = CSampleMaterial::Gradient(L"Sea");
    // An existing material is dragged as the same object, whereas a plain colour needs the factory
    // to make one.
    EXPECT_EQ(MaterialForDrag(gradient).p, gradient.p);
}
} // namespace
