/*
 * Tests the array of pictures behind the thumbnail grids, its elements, and the grid view that
 * shows them. Pictures come from solid colours, from resources of the test program, or from
 * SFileReader, which stands in for the file reader and returns a prepared picture. The element
 * tests draw into a bitmap and measure the result. The view tests fill an array, hand it over with
 * SetArray and work the window with mouse and keys. A view has to be given its array again after
 * the array's size changes.
 */
#include "gallery/host/HostObject.h"
#include "gallery/pages/grids/GridPages.h"
#include "gridviews/thumbnails/GridDibView.h"
#include "tests/gdi/TestImages.h"
#include "tests/support/ControlTest.h"

namespace
{
// The resources of ThumbnailsTest.rc
constexpr int kOak = 4911, kAsh = 4912, kNameless = 4913, kDamaged = 4914, kMissing = 4915;
// The resource pictures have two different pixels, so a mirrored one shows as the same values in
// reverse order.
const Argbs kResourcePixels = {0xFFC08040, 0xFF102030};

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kUnpainted = RGB(1, 2, 3);

int CodeOf(const CErrorAutoThrow& status)
{
    // Turns the status into a plain number, so that a failed comparison prints the code.
    return static_cast<TeskErrorCode>(status);
}

CRowIterator RedPicture(CSize size, EQPixelFormat format = EQPixelFormat::Rgb24)
{
    const CColorRef red(kRed);
    CRowIterator picture;
    picture.Create(size.cx, size.cy, format, &red);
    return picture;
}

std::string TextsOf(const CGridArray& array, int index)
{
    // Joins label, tip and file name, as in "Oak;Rough oak bark;*4911", so that one comparison
    // covers the three.
    return (array.GetDibLabel(index) + L";" + array.GetToolTip(index) + L";" + array.GetFileName(index)).ToUtf8();
}

CGridArrayElement ElementOf(const wchar_t* label, const wchar_t* tip, const wchar_t* folder, const wchar_t* file)
{
    CGridArrayElement element;
    element.SetDibLabel(label);
    element.SetToolTip(tip);
    element.SetDirName(folder);
    element.SetFileName(file);
    return element;
}

/// Answers every file with the picture it is given.
struct SFileReader : THostObject<IFileUtility>
{
    CErrorAutoThrow ReadImageFile(const wchar_t* file, CRowIterator& image, int, void*, void*, bool, void*, void*, bool,
                                  bool, bool) override
    {
        // The path is kept for the test to read, and the picture is handed over even when status
        // is an error.
        path = file;
        image = picture;
        return status;
    }

    CRowIterator picture = RedPicture({1, 1});
    TeskErrorCode status = kTeskSuccess;
    CString path;
};

class GridArrayTest : public CControlTest
{
protected:
    static constexpr const wchar_t* kFolder = L"C:\\windows\\";
    // Windows has this file in its folder, which matters because a file that does not exist gives
    // a different code, 201.
    static constexpr const wchar_t* kFile = L"win.ini";

    const HINSTANCE module = ::GetModuleHandle(nullptr);
    CComPtr<SFileReader> files = new SFileReader;
    CGridArray array;
    CRowIterator out;
};

TEST_F(GridArrayTest, LoadsColoursAndResources)
{
    // Eight loads give seven elements. The damaged resource fails and adds nothing, while the
    // missing one succeeds and adds an element without a picture.
    array.LoadSolidDIBs(kRed, CGridArray::AsLoaded);
    array.LoadSolidDIBs(kRed, CGridArray::Grey);
    array.LoadDIB(module, kOak, CGridArray::AsLoaded, {});
    array.LoadDIBFromResources(module, kOak, CGridArray::AsLoaded, {}, /*mirror=*/true);
    array.LoadDIBFromResources(module, kAsh, CGridArray::AsLoaded, {}, /*mirror=*/false);
    array.LoadDIBFromResources(module, kNameless, CGridArray::AsLoaded, {}, /*mirror=*/false);
    EXPECT_EQ(CodeOf(array.LoadDIB(module, kDamaged, CGridArray::AsLoaded, {})), 101);
    EXPECT_EQ(CodeOf(array.LoadDIBFromResources(module, kMissing, CGridArray::Grey, {}, /*mirror=*/true)), 0);

    // A solid colour is named by its COLORREF in decimal, and red is 255 because red is the lowest
    // byte. In grey it becomes 0x4C, which is 76, or 0.299 * 255 rounded. A resource without texts
    // of its own uses "*" and its number for all three.
    const std::pair<std::string, Argbs> expected[] = {
        {"|255;|255;|255", Argbs(48 * 48, 0xFFFF0000)},
        {"|255;|255;|255", Argbs(48 * 48, 0xFF4C4C4C)},
        {"*4911;*4911;*4911", kResourcePixels},
        {"Oak;Rough oak bark;*4911", {0xFF102030, 0xFFC08040}},
        {"Ash;;*4912", kResourcePixels},
        {"*4913;*4913;*4913", kResourcePixels},
        {"*4915;*4915;*4915", {}},
    };
    // The loop indexes expected, so a wrong size has to end the test here.
    ASSERT_EQ(array.GetSize(), std::ssize(expected));
    for (int i = 0; i < array.GetSize(); ++i)
        EXPECT_EQ(std::pair(TextsOf(array, i), ArgbsOf(array.GetDib(i))), expected[i]);
}

TEST_F(GridArrayTest, LoadsAPictureByItsName)
{
    // After "|" the number is read up to the first character that is not a digit: 65280 is
    // 0x00FF00, which is green, and no digits at all give 0, which is black. After "*" comes a
    // resource number, and here a missing resource is an error, unlike in LoadDIBFromResources.
    // Other names are files, and an existing file still fails if there is no reader.
    const struct
    {
        const wchar_t* name;
        bool withReader;
        int code;
        DWORD firstPixel;
    } cases[] = {
        {L"|65280 and more", false, 0, 0xFF00FF00},
        {L"|", false, 0, 0xFF000000},
        {L"*4911", false, 0, 0xFFC08040},
        {L"*4914", false, 101, 0},
        {L"*4915", false, 101, 0},
        {L"", true, 101, 0},
        {L"missing.png", false, 201, 0},
        {kFile, false, 101, 0},
        {kFile, true, 0, 0xFFFF0000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this the picture of the row before could be taken for the result of a failed
        // load.
        out.Destroy();
        IFileUtility* reader = c.withReader ? static_cast<SFileReader*>(files) : nullptr;
        EXPECT_EQ(CodeOf(CGridArray::LoadDIB(module, kFolder, c.name, out, CGridArray::AsLoaded, reader, {})), c.code);
        EXPECT_EQ(out.IsAttached() ? ArgbsOf(out)[0] : 0, c.firstPixel);
    }
    // The folder and the name are joined as they are, so the folder has to end with its own
    // backslash.
    EXPECT_EQ(files->path, L"C:\\windows\\win.ini");
    files->status = kTeskAborted;
    // The reader's own code comes back unchanged.
    EXPECT_EQ(CodeOf(CGridArray::LoadDIB(module, kFolder, kFile, out, CGridArray::AsLoaded, files, {})), 100);
}

TEST_F(GridArrayTest, EveryPixelFormatBecomesTheRequiredOne)
{
    for (const EQPixelFormat format : AllPixelFormats())
    {
        SCOPED_TRACE(static_cast<int>(format));
        // Black and white survive a change to grey exactly, so the same two values can be expected
        // of both conversions and of each source format.
        files->picture = ImageOf(format, 2, {kOpaqueBlack, kOpaqueWhite});
        CGridArray::LoadDIB(module, kFolder, kFile, out, CGridArray::AtLeast24Bits, files, {});
        EXPECT_GE(out.GetBPP(), 24);
        EXPECT_EQ(ArgbsOf(out), (Argbs{kOpaqueBlack, kOpaqueWhite}));
        CGridArray::LoadDIB(module, kFolder, kFile, out, CGridArray::Grey, files, {});
        EXPECT_TRUE(out.GetPixelFormat().IsGrey());
        EXPECT_EQ(ArgbsOf(out), (Argbs{kOpaqueBlack, kOpaqueWhite}));
    }
}

TEST_F(GridArrayTest, RefusesIncompleteElements)
{
    CGridArrayElement element = ElementOf(L"", L"tip", L"", L"");
    // The element lacks both label and picture, and the missing picture decides the code. Once it
    // has a picture, an empty label or an empty tip gives 101, and nothing is added.
    EXPECT_EQ(CodeOf(array.AddArrayElement(element)), 110);
    element.SetDib(RedPicture({1, 1}));
    EXPECT_EQ(CodeOf(array.AddArrayElement(element)), 101);
    element.SetDibLabel(L"label");
    element.SetToolTip(L"");
    EXPECT_EQ(CodeOf(array.AddArrayElement(&element)), 101);
    EXPECT_EQ(CodeOf(array.AddArrayElement(L"label", L"", element.GetDib(), L"", L"")), 101);
    EXPECT_EQ(array.GetSize(), 0);
    // The overload that takes the parts one by one accepts an element without a picture, even when
    // the label is empty too.
    EXPECT_EQ(CodeOf(array.AddArrayElement(L"", L"tip", {}, L"", L"")), 0);

    struct SFullArray : CGridArray
    {
        using CGridArray::AddArrayElement;
        CErrorAutoThrow AddArrayElement(CGridArrayElement*) override { return kTeskAborted; }
    } full;
    // Loading a colour goes through the virtual overload and passes its code on.
    EXPECT_EQ(CodeOf(full.LoadSolidDIBs(kRed, CGridArray::AsLoaded)), 100);
}

TEST_F(GridArrayTest, ACopyIsIndependentAndReloadsWhatWasDithered)
{
    array.LoadDIBFromResources(module, kOak, CGridArray::AtLeast24Bits, {}, /*mirror=*/true);
    array.AddArrayElement(L"Ini", L"tip", RedPicture({2, 2}), kFolder, kFile);
    CGridArray copy = array;
    // Different row addresses mean that the copy has its own pixels, so dithering it leaves the
    // first array as it was.
    EXPECT_NE(copy.GetDib(1).GetRow(0), array.GetDib(1).GetRow(0));
    copy.DitherTextures();
    EXPECT_EQ(copy.GetDib(0).GetBPP(), 8);

    // Starts as the opposite of what is expected, so the call must really write it.
    bool reloaded = true;
    // The file is found although the case of its name differs. Its picture was not dithered, so
    // the very same rows are returned instead of a reloaded picture.
    array.GetNonDitheredDib(L"WIN.INI", module, out, reloaded, files, {});
    EXPECT_FALSE(reloaded);
    EXPECT_EQ(out.GetRow(0), array.GetDib(1).GetRow(0));

    array = copy;
    // Assigning the array to itself must not empty it, and as_const keeps the compiler from
    // warning about it.
    array = std::as_const(array);
    copy.ClearArray();
    ASSERT_EQ(array.GetSize(), 2);
    // Element 0 is now a dithered copy, so it is loaded again from its resource. It was first
    // loaded mirrored but comes back in the resource's own order.
    array.GetNonDitheredDib(0, module, out, reloaded, files, {});
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(ArgbsOf(out), kResourcePixels);
    EXPECT_EQ(CodeOf(array.GetNonDitheredDib(L"other.png", module, out, reloaded, files, {})), 101);
}

TEST_F(GridArrayTest, AResourceThatFailsToLoadStillSetsTheFormatOfReloadedPictures)
{
    array.LoadDIB(module, kOak, CGridArray::AtLeast24Bits, {});
    // The array remembers the format of the latest load, even of one that failed, and uses it when
    // it reloads element 0.
    EXPECT_EQ(CodeOf(array.LoadDIBFromResources(module, kDamaged, CGridArray::Grey, {}, /*mirror=*/false)), 101);
    array.DitherTextures();

    bool reloaded = false;
    EXPECT_EQ(CodeOf(array.GetNonDitheredDib(0, module, out, reloaded, files, {})), 0);
    EXPECT_TRUE(reloaded);
    EXPECT_TRUE(out.GetPixelFormat().IsGrey());
}

TEST(GridArrayElementTest, ComparesPathsOnlyWhenItHasOne)
{
    const CGridArrayElement other = ElementOf(L"b", L"tip", L"m\\", L"m.png");
    // Without a folder the path is left out, so "z.png" alone makes no difference. Upper case
    // differs from lower case and sorts before it. Equal elements count as less too, and one
    // greater part is enough to prevent it: label "a" comes before "b", but its path under "z"
    // does not come before the one under "m".
    const struct
    {
        CGridArrayElement element;
        bool equal, less;
    } cases[] = {
        {other, true, true},
        {ElementOf(L"b", L"tip", L"", L"z.png"), true, true},
        {ElementOf(L"B", L"tip", L"m\\", L"m.png"), false, true},
        {ElementOf(L"b", L"TIP", L"m\\", L"m.png"), false, true},
        {ElementOf(L"c", L"tip", L"", L""), false, false},
        {ElementOf(L"a", L"tip", L"z\\", L"a.png"), false, false},
        {ElementOf(L"b", L"tip", L"m\\", L"z.png"), false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::pair(c.element == other, c.element < other), std::pair(c.equal, c.less)) << &c - cases;
}

/// Its caption is 13 pixels high whatever the fonts, and blank.
struct SPlainElement : CGridArrayElement
{
    // DrawCell subtracts this height from the room for the picture.
    int DrawLabel(CDC&, CFont&, const CRect&, bool, int) override { return 13; }
};

TEST(GridArrayElementTest, FitsItsPictureIntoTheCell)
{
    constexpr CPoint kCorner(10, 20);
    // With a caption the picture gets the width less 6 and the height less 13 + 6: a cell of 60 by
    // 70 leaves 54 by 51, so the square is 51 wide and starts at (54 - 51) / 2 = 1. Without one it
    // gets the whole cell: 100 by 50 shrinks to 60 by 30 and starts at (60 - 30) / 2 = 15. A
    // single pixel is enlarged to 40 by 40.
    const struct
    {
        CRowIterator picture;
        CSize cell;
        bool withCaption;
        CRect drawn;
    } cases[] = {
        {RedPicture({48, 48}), {54, 67}, true, {0, 0, 48, 48}},
        {RedPicture({48, 48}), {60, 70}, true, {1, 0, 52, 51}},
        {RedPicture({100, 50}), {60, 60}, false, {0, 15, 60, 45}},
        {RedPicture({1, 1}, EQPixelFormat::Rgba32), {60, 40}, false, {10, 0, 50, 40}},
        {RedPicture({100, 50}, EQPixelFormat::Rgb48), {60, 60}, false, {0, 15, 60, 45}},
        {{}, {60, 60}, true, {}},
    };
    CClientDC screen(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 100, 100);
    CBitmapDC dc(bitmap);
    CFont font;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        dc.FillSolidRect(CRect(0, 0, 100, 100), kUnpainted);
        SPlainElement element;
        element.SetDib(c.picture);
        element.DrawCell(dc, font, CRect(kCorner, c.cell), false, true, true, 0, c.withCaption);
        CRect red;
        for (int i = 0; i < 100 * 100; ++i)
        {
            // Grows the rectangle to hold each red pixel, measured from the corner of the cell. If
            // none is red it stays empty, as expected for an element without a picture.
            if (const CPoint at(i % 100, i / 100); dc.GetPixel(at.x, at.y) == kRed)
                red = red | CRect(at + -kCorner, CSize(1, 1));
        }
        EXPECT_EQ(red, c.drawn);
        // The cell's last pixel tells whether the background was filled. Without a picture
        // DrawCell must leave it untouched.
        EXPECT_EQ(dc.GetPixel(kCorner.x + c.cell.cx - 1, kCorner.y + c.cell.cy - 1),
                  c.picture.IsAttached() ? ::GetSysColor(COLOR_WINDOW) : kUnpainted);
    }
}

using GridDibViewTest = GridArrayTest;

TEST_F(GridDibViewTest, ShowsSelectsAndNamesTheElements)
{
    CGridDibView view(/*showNames=*/false, CSize(60, 70), CSize(2, 2));
    parent.AddPlaceholder(1, CRect(0, 0, 200, 400));
    ASSERT_TRUE(view.Create(1, &parent));
    // Mouse and keys have to work before there is an array, when the view has no elements to
    // select.
    user.Click(view, CPoint(30, 30));
    user.Type(L"a{End}");
    EXPECT_EQ(PixelAt(view, {30, 30}), ::GetSysColor(COLOR_BTNFACE)) << "no array is an empty one";

    for (const wchar_t* label : {L"2", L"Oak", L"Ash", L"Olive"})
        array.AddArrayElement(label, L"Wood", RedPicture({8, 8}), L"", L"");
    view.SetArray(&array);
    EXPECT_TRUE(view.IsValidCell({0, 3}));
    EXPECT_FALSE(view.IsValidCell({1, 0}));
    EXPECT_EQ(view.GetCellTooltip(3), L"Wood");
    EXPECT_EQ(view.GetCellLabel(4), L"");

    // The first "o" goes to "Oak", and the second goes on to the next label with that letter,
    // "Olive".
    user.Type(L"oo");
    EXPECT_EQ(view.GetCurSel(), 3);
    const CPoint corner = view.UiaGetCellRect(3).BottomRight();
    // The selection frame ends 3 pixels from the corner, and one pixel further in is background
    // again.
    EXPECT_EQ(PixelAt(view, corner - CSize(3, 3)), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PixelAt(view, corner - CSize(4, 4)), ::GetSysColor(COLOR_WINDOW));

    // Shown by number, the element with index 1 reads "2". The pictures are alike, so once names
    // are shown the first element, which is labelled "2", must look exactly the same.
    const auto secondByNumber = PixelsOf(view, view.UiaGetCellRect(1));
    view.SetShowNames(true);
    view.Invalidate();
    EXPECT_NE(PixelsOf(view, view.UiaGetCellRect(1)), secondByNumber);
    EXPECT_EQ(PixelsOf(view, view.UiaGetCellRect(0)), secondByNumber) << "the first is labelled 2";

    view.AllowMultiSelect(/*multi=*/true, /*allowNone=*/false);
    // The key is held around the whole click and let go afterwards, so it cannot affect the next
    // one.
    const auto clickWith = [&](WORD key, int index) {
        user.MoveTo(view, view.UiaGetCellRect(index).CenterPoint());
        user.HoldKey(key);
        user.Press();
        user.Release();
        user.ReleaseKey(key);
    };
    // The click and the Shift click select 0 to 2, and the Ctrl click takes 1 out again, which
    // leaves frames on 0 and 2.
    user.Click(view, view.UiaGetCellRect(0).CenterPoint());
    clickWith(VK_SHIFT, 2);
    clickWith(VK_CONTROL, 1);
    std::string framed;
    for (int index = 0; index < 4; ++index)
    {
        const bool isFramed =
            PixelAt(view, view.UiaGetCellRect(index).TopLeft() + CSize(1, 1)) == ::GetSysColor(COLOR_HIGHLIGHT);
        framed += isFramed ? '#' : '.';
    }
    EXPECT_EQ(framed, "#.#.");
}

/// Whether the view shows the whole of its last cell.
bool ShowsLast(CGridDibView& view)
{
    // The view must have at least one cell, or the index would be -1.
    const CRect last = view.UiaGetCellRect(view.GetNumCells() - 1);
    return (last & view.GetGridClientRect(CGridView::ScrollBarsAsShown)) == last;
}

TEST_F(GridDibViewTest, SetArrayAloneTakesTheArraysNewSizeInEveryLayout)
{
    constexpr int kGridId = 1;
    CGridDibView grid(/*showNames=*/true, CSize(40, 40), CSize(1, 1)), fixed(/*showNames=*/true, CSize(40, 40), {2, 2});
    TStrip<CGridDibView> strip;
    const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
    // Inside the 2-pixel edges 204 becomes 200, which is five columns of 40. The last of 30 is
    // therefore at column 4 and row 5, because 29 = 5 * 5 + 4.
    const struct
    {
        const char* layout;
        CGridDibView& view;
        bool automatic, down;
        CRect place;
        CPoint lastOf30, lastOf3;
    } views[] = {
        {"automatic, down", grid, true, true, {0, 0, 204 + bar, 204}, {4, 5}, {2, 0}},
        {"automatic, across", strip, true, false, {0, 220, 404, 264 + bar}, {29, 0}, {2, 0}},
        {"fixed: one column", fixed, false, true, {0, 0, 204 + bar, 204}, {0, 29}, {0, 2}},
    };
    for (const auto& v : views)
    {
        SCOPED_TRACE(v.layout);
        parent.AddPlaceholder(kGridId, v.place);
        ASSERT_TRUE(v.view.Create(kGridId, &parent));
        v.view.SetCellSize(40, 40);
        v.view.SetAutoLayout(v.automatic, /*vertical=*/v.down, /*oneColumn=*/false);
        v.view.SetArray(&array);
        for (const auto& [size, last] : {std::pair(30, v.lastOf30), std::pair(3, v.lastOf3)})
        {
            SCOPED_TRACE(size);
            // The view already holds this array, so nothing but the second SetArray can tell it
            // that the size has changed.
            array.ClearArray();
            for (int i = 0; i < size; ++i)
                array.AddArrayElement(CString::Formatted(L"%d", i), L"Photo", RedPicture({34, 34}), L"", L"");
            v.view.SetArray(&array);
            EXPECT_TRUE(v.view.IsValidCell(last));
            const CSize cell = v.view.GetCellSize();
            // Holds for 3 elements as well, although the view was scrolled to the end of 30 just
            // before, so it must be back at its start.
            EXPECT_EQ(v.view.UiaGetCellRect(size - 1).TopLeft(), CPoint(2 + cell.cx * last.x, 2 + cell.cy * last.y));
            v.view.SetFocus();
            user.Type(L"{End}");
            EXPECT_EQ(v.view.GetCurSel(), size - 1);
            EXPECT_TRUE(ShowsLast(v.view));
        }
        // The next view uses the same id in the same parent, so this window has to go first.
        v.view.DestroyWindow();
    }
}

TEST_F(GridDibViewTest, TwoHundredThumbnailsReflowAndEveryWayReachesTheLast)
{
    constexpr int kGridId = 1;
    for (int i = 0; i < 200; ++i)
        array.AddArrayElement(CString::Formatted(L"%d", i), L"Photo", RedPicture({34, 34}), L"", L"");
    CGridDibView grid(/*showNames=*/true, CSize(40, 40), CSize(1, 1));
    TStrip<CGridDibView> strip;
    const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
    const struct
    {
        CGridDibView& view;
        bool oneRow;
        CRect place;
    } views[] = {{grid, false, {0, 0, 204 + bar, 204}}, {strip, true, {0, 220, 404, 264 + bar}}};
    for (const auto& [view, oneRow, place] : views)
    {
        SCOPED_TRACE(oneRow ? "one row" : "rows");
        parent.AddPlaceholder(kGridId, place);
        ASSERT_TRUE(view.Create(kGridId, &parent));
        view.SetCellSize(40, 40);
        view.SetAutoLayout(/*automatic=*/true, /*vertical=*/!oneRow, /*oneColumn=*/false);
        view.SetArray(&array);
        const DWORD barStyle = oneRow ? WS_HSCROLL : WS_VSCROLL;
        EXPECT_TRUE(view.GetStyle() & barStyle);

        // Room for every cell takes the bar away, and less brings it back with the cells reflowed.
        view.MoveWindow(CRect(place.TopLeft(), oneRow ? CSize(8004, place.Height()) : CSize(604, 604)));
        // The larger grid has room for 15 by 15 = 225 cells, and the strip for 200 * 40 = 8000
        // pixels besides its 4 of edge.
        EXPECT_FALSE(view.GetStyle() & barStyle);
        EXPECT_TRUE(ShowsLast(view));
        view.MoveWindow(place);
        EXPECT_TRUE(view.GetStyle() & barStyle);
        // Back to five columns, index 5 starts the second row at 2 + 40 = 42. In the strip index
        // 199 is at 2 + 199 * 40 = 7962.
        EXPECT_EQ(view.UiaGetCellRect(oneRow ? 199 : 5).TopLeft(), oneRow ? CPoint(7962, 2) : CPoint(2, 42));

        const CRect client = view.GetClientRect();
        // A little past the bar's first arrow button, where the thumb is while the view stands at
        // its start, and halfway across the bar.
        const CPoint thumbFrom =
            oneRow ? CPoint(bar + 3, client.bottom + bar / 2) : CPoint(client.right + bar / 2, bar + 3);
        const CPoint thumbTo = oneRow ? CPoint(client.right, thumbFrom.y) : CPoint(thumbFrom.x, client.bottom);
        // The loops for wheel and page down have an upper bound, so a view that does not scroll
        // fails the test instead of hanging it.
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"wheel",
             [&] {
                 for (int notch = 0; notch < 200 && !ShowsLast(view); ++notch)
                     user.Wheel(-WHEEL_DELTA);
             }},
            {"thumb", [&] { user.Drag(view, thumbFrom, thumbTo); }},
            {"page down",
             [&] {
                 for (int page = 0; page < 50 && !ShowsLast(view); ++page)
                     user.Type(L"{PageDown}");
             }},
            {"end", [&] { user.Type(L"{End}"); }},
        };
        for (const auto& [name, way] : ways)
        {
            SCOPED_TRACE(name);
            // Brings the view back to its start, and the assertion below proves it, so that no way
            // can pass on the scrolling of the one before.
            view.SetCurSel(0);
            view.SetFocus();
            // The pointer has to be over the view for the wheel, and the thumb drag leaves it on
            // the scroll bar.
            user.MoveTo(view);
            ASSERT_FALSE(ShowsLast(view));
            way();
            EXPECT_TRUE(ShowsLast(view));
        }
        view.DestroyWindow();
    }
}
} // namespace
