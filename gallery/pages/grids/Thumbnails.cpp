#include "gallery/Page.h"
#include "gallery/PictureFiles.h"
#include "gallery/host/SampleFileUtility.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/grids/GridPages.h"
#include "gallery/pages/grids/ThumbnailsIds.h"
#include "gdi/Convert.h"
#include "gdi/Pixels.h"
#include "gridviews/thumbnails/GridDibView.h"
#include "xui/Metrics.h"

#include <random>

namespace
{
constexpr int kSampleCount = 200;
constexpr CSize kScene(900, 600);
constexpr int kThumbnailSide = 128;

/// The samples are cut from one scene. A subject lies at a height in it, in percent.
constexpr struct
{
    const wchar_t* name;
    int level;
} kSubjects[] = {{L"Mountains", 30}, {L"Lake", 65}, {L"Sunset", 5}, {L"Meadow", 100}, {L"Shore", 85}};

/// A cell does not look at alpha, so what is transparent would show whatever colour it happens to have.
CRowIterator OnWhite(const CRowIterator& picture)
{
    CRowIterator opaque;
    opaque.CreateRGB(picture.GetWidth(), picture.GetHeight());
    std::vector<SRgba8> row(picture.GetWidth());
    for (int y = 0; y < picture.GetHeight(); ++y)
    {
        ReadPixels(picture, 0, y, row);
        for (SRgba8& pixel : row)
        {
            for (BYTE* channel : {&pixel.red, &pixel.green, &pixel.blue})
                *channel = UCHAR_MAX - (UCHAR_MAX - *channel) * pixel.alpha / UCHAR_MAX;
        }
        WritePixels(opaque, 0, y, row);
    }
    return opaque;
}

/// An array keeps what it is given, so large pictures are reduced first.
CRowIterator MakeThumbnail(const CRowIterator& picture)
{
    const int longest = std::max(picture.GetWidth(), picture.GetHeight());
    const auto reduced = [&](int side) {
        return std::max(::MulDiv(side, std::min(XUIScale(kThumbnailSide), longest), longest), 1);
    };
    CRowIterator thumbnail;
    LinearResample(nullptr, picture, thumbnail, reduced(picture.GetWidth()), reduced(picture.GetHeight()));
    return OnWhite(thumbnail);
}

void AddPicture(CGridArray& array, const CRowIterator& picture, const CString& folder, const CString& file)
{
    const int dot = file.ReverseFind(L'.');
    const CString tip = CString::Formatted(L"%s\n%d x %d pixels", file, picture.GetWidth(), picture.GetHeight());
    array.AddArrayElement(dot > 0 ? file.Left(dot) : file, tip, MakeThumbnail(picture), folder, file);
}

void AddSamples(CGridArray& array)
{
    const CRowIterator scene = MakeSamplePicture(kScene.cx, kScene.cy);
    std::minstd_rand random;
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    for (int number = 1; number <= kSampleCount; ++number)
    {
        const auto& subject = kSubjects[upTo(std::ssize(kSubjects) - 1)];
        const int side = kScene.cy / 3 + upTo(kScene.cy / 2);
        const bool upright = upTo(4) == 0;
        const CSize size = upright ? CSize(side * 3 / 4, side) : CSize(side, side * 3 / 4);
        const CPoint corner(upTo(kScene.cx - size.cx), (kScene.cy - size.cy) * subject.level / 100);
        CRowIterator shot;
        shot.Attach(scene, CRect(corner, size));
        AddPicture(array, shot, /*folder=*/{}, CString::Formatted(L"%s %d.jpg", subject.name, number));
    }
}

void AddFromDisk(CGridArray& array, const CString& path)
{
    const CString folder = path.Left(path.ReverseFind(L'\\') + 1), file = path.Mid(folder.GetLength());
    CRowIterator picture;
    if (CGridArray::LoadDIB(nullptr, folder, file, picture, CGridArray::AtLeast24Bits, MakeFileUtility(), {}).Failed())
        Log(file + L" could not be read as a picture.");
    else
        AddPicture(array, picture, folder, file);
}

class CThumbnailsPage : public CGalleryPage
{
public:
    CThumbnailsPage() : CGalleryPage(L"PAGE_THUMBNAILS") {}

private:
    BOOL OnInitDialog() override
    {
        m_strip.Create(IDC_THUMBNAILS_STRIP, this);
        m_strip.SetCellSize(XUIScale(60), XUIScale(52));
        m_strip.SetAutoLayout(/*automatic=*/true, /*vertical=*/false, /*oneColumn=*/false);
        m_grid.Create(IDC_THUMBNAILS_GRID, this);
        m_grid.SetCellSize(XUIScale(88), XUIScale(82));
        m_grid.SetAutoLayout(/*automatic=*/true, /*vertical=*/true, /*oneColumn=*/false);
        m_grid.AllowMultiSelect(/*multi=*/true, /*allowNone=*/false);
        CheckDlgButton(IDC_THUMBNAILS_NAMES, BST_CHECKED);
        OnSamples();
        return CGalleryPage::OnInitDialog();
    }

    void PoseForScreenshot() override
    {
        m_grid.DoLButtonDown(0, 8);
        m_grid.DoLButtonDown(MK_SHIFT, 10);
        ShowSelectionCount();
    }

    CString Describe(const SNotification& n) const override
    {
        return DescribeGridNotification(n, {IDC_THUMBNAILS_GRID, IDC_THUMBNAILS_STRIP},
                                        [this](int index) { return m_pictures.GetDibLabel(index); });
    }

    void ShowPictures(const CGridArray& pictures)
    {
        m_pictures = pictures;
        for (CGridDibView* view : {&m_grid, static_cast<CGridDibView*>(&m_strip)})
        {
            view->SetArray(&m_pictures);
            view->SetCurSel(0);
            view->UiaRecreateItemListEx();
        }
        ShowSelectionCount();
    }

    void ShowSelectionCount()
    {
        SetDlgItemText(IDC_THUMBNAILS_SELECTION,
                       CString::Formatted(L"%d of %d selected", m_grid.GetSelCount(), m_pictures.GetSize()));
    }

    afx_msg void OnSamples()
    {
        CGridArray samples;
        AddSamples(samples);
        ShowPictures(samples);
    }

    afx_msg void OnOpen()
    {
        CGridArray opened;
        for (const CString& path : AskForPictureFiles(*this, EFileCount::Several))
            AddFromDisk(opened, path);
        if (opened.GetSize() > 0)
            ShowPictures(opened);
    }

    afx_msg void OnDither()
    {
        m_pictures.DitherTextures();
        m_strip.Invalidate();
        m_grid.Invalidate();
    }

    afx_msg void OnShowNames()
    {
        m_grid.SetShowNames(IsDlgButtonChecked(IDC_THUMBNAILS_NAMES));
        m_grid.Invalidate();
    }

    afx_msg LRESULT OnGridNotify(WPARAM, LPARAM)
    {
        ShowSelectionCount();
        return 0;
    }

    afx_msg void OnSize(UINT, int width, int height) { StretchStripAndGrid(m_strip, m_grid, CSize(width, height)); }

    CGridArray m_pictures;
    TStrip<CGridDibView> m_strip;
    CGridDibView m_grid{/*showNames=*/true};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThumbnailsPage, CGalleryPage)
    ON_WM_SIZE()
    ON_MESSAGE(WM_GRIDVIEW_NOTIFY, &CThumbnailsPage::OnGridNotify)
    ON_BN_CLICKED(IDC_THUMBNAILS_OPEN, &CThumbnailsPage::OnOpen)
    ON_BN_CLICKED(IDC_THUMBNAILS_SAMPLES, &CThumbnailsPage::OnSamples)
    ON_BN_CLICKED(IDC_THUMBNAILS_DITHER, &CThumbnailsPage::OnDither)
    ON_BN_CLICKED(IDC_THUMBNAILS_NAMES, &CThumbnailsPage::OnShowNames)
END_MESSAGE_MAP()

const TPageEntry<CThumbnailsPage> kEntry(
    {EPageGroup::Grids, L"thumbnails", L"Thumbnails",
     L"One CGridArray in two CGridDibViews. Resize the window, click with Shift and Ctrl, type a picture's initial, "
     L"rest the mouse on one, or open pictures of your own."});
} // namespace
