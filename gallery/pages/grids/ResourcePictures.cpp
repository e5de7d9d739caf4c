#include "gallery/Page.h"
#include "gallery/host/SampleResourceLibrary.h"
#include "gallery/pages/grids/GridPages.h"
#include "gallery/pages/grids/ResourcePicturesIds.h"
#include "gdi/Pixels.h"
#include "gridviews/thumbnails/GridDibView.h"
#include "resources/collections/GeneratedThumbnailCollection.h"
#include "xui/Metrics.h"

#include <array>
#include <cstdlib>

namespace
{
constexpr CSize kMaterialCell(64, 40);
constexpr CSize kLineCell(120, 34);
/// How far a click turns the current gradient, and scales the current pattern.
constexpr int kTurnDegrees = 45;
constexpr int kScaleStepPercent = 50;
constexpr int kLargestScalePercent = 300;
/// The current-settings entry and the open images, which the pattern collection puts ahead of its cache.
constexpr int kOpenImages = 2;
/// The tip of an entry that has no name, as the current-settings entries without the language library.
constexpr const wchar_t* kUnnamed = L"(no name)";

/// The pictures of a collection, each drawn at the cell's size and copied, for the collection keeps only one.
CGridArray PicturesOf(VResourceCollection& collection, CSize cell)
{
    CGridArray pictures;
    collection.GetFirstResource();
    for (int index; collection.GetNextResource(index);)
    {
        CSize size = cell;
        CRowIterator picture;
        if (const CRowIterator* drawn = collection.GetDib(index, &size); drawn && drawn->IsAttached())
            picture.Copy(*drawn);
        const std::unique_ptr<wchar_t[]> label(collection.GetLabel(index));
        CString tip;
        collection.GetTooltip(index, &tip);
        if (tip.IsEmpty())
            tip = kUnnamed; // an array takes no entry without a tip
        pictures.AddArrayElement(label.get(), tip, picture, {}, {});
    }
    return pictures;
}

class CResourcePicturesPage : public CGalleryPage
{
public:
    CResourcePicturesPage() : CGalleryPage(L"PAGE_RESOURCE_PICTURES") {}

private:
    BOOL OnInitDialog() override
    {
        CSampleResourceLibrary& library = m_library;
        CSampleMaterialContext& context = library.MaterialContext();
        m_gradients.m_cacheSource = &library.Cache(kResourceGradients);
        m_patterns.m_cacheSource = &library.Cache(kResourcePatterns);
        m_textures.m_cacheSource = &library.Cache(kResourceTextures);
        m_lines.m_cacheSource = &library.Cache(kResourceStyledLines);
        for (VResourceCollectionGenerateThumbnail* collection :
             std::initializer_list<VResourceCollectionGenerateThumbnail*>{&m_gradients, &m_patterns, &m_textures})
            collection->SetExecutionContext(&context);
        m_lines.SetExecutionContext(&context);

        // The dialog's own gradient, pattern and texture, which the current-settings entries show.
        m_currentStops = new CSampleGraphicObject(EGraphicKind::Gradient);
        m_currentStops->AddColorStop(0, RGB(47, 111, 208), nullptr);
        m_currentStops->AddColorStop(1, RGB(220, 233, 251), nullptr);
        m_gradients.SetNonCachedGradStops(CComPtr<IQGLGradient>(m_currentStops));
        CRowIterator current = CrossPicture();
        m_patterns.SetNonCachedThumbnail(current);
        m_textures.SetNonCachedThumbnail(current);
        m_controls.currentSettings = 1;

        const UINT ids[] = {IDC_RESOURCE_PICTURES_GRADIENTS, IDC_RESOURCE_PICTURES_PATTERNS,
                            IDC_RESOURCE_PICTURES_TEXTURES, IDC_RESOURCE_PICTURES_LINES};
        const std::array<CGridDibView*, 4> views = Views();
        for (size_t i = 0; i < views.size(); ++i)
        {
            // The lines are wide, so they wrap into rows.
            const bool lines = views[i] == &m_lineGrid;
            const CSize cell = lines ? kLineCell : kMaterialCell;
            views[i]->Create(ids[i], this);
            views[i]->SetCellSize(XUIScale(cell.cx), XUIScale(cell.cy));
            views[i]->SetAutoLayout(/*automatic=*/true, /*vertical=*/lines, /*oneColumn=*/false);
        }
        ShowAll();
        return CGalleryPage::OnInitDialog();
    }

    /// A cross of the accent on white, which no file of the library looks like and whose scale shows.
    static CRowIterator CrossPicture()
    {
        constexpr int kSide = 16, kArm = 4;
        const SRgba8 accent{208, 111, 47, 255}, white{255, 255, 255, 255};
        CRowIterator picture;
        picture.CreateRGB(kSide, kSide);
        std::vector<SRgba8> row(kSide);
        for (int y = 0; y < kSide; ++y)
        {
            for (int x = 0; x < kSide; ++x)
                row[x] = std::abs(2 * x + 1 - kSide) < kArm || std::abs(2 * y + 1 - kSide) < kArm ? accent : white;
            WritePixels(picture, 0, y, row);
        }
        return picture;
    }

    std::array<CGridDibView*, 4> Views() { return {&m_strips[0], &m_strips[1], &m_strips[2], &m_lineGrid}; }

    void ShowAll()
    {
        SDIALOGCONTROLS patternControls = m_controls;
        patternControls.openImages = kOpenImages;
        m_gradients.UpdateControls(m_controls);
        m_patterns.UpdateControls(patternControls);
        m_textures.UpdateControls(m_controls);
        const std::array<std::pair<VResourceCollection*, CSize>, 4> shown = {{{&m_gradients, kMaterialCell},
                                                                              {&m_patterns, kMaterialCell},
                                                                              {&m_textures, kMaterialCell},
                                                                              {&m_lines, kLineCell}}};
        for (size_t i = 0; i < shown.size(); ++i)
        {
            const CSize cell(XUIScale(shown[i].second.cx), XUIScale(shown[i].second.cy));
            m_pictures[i] = PicturesOf(*shown[i].first, cell);
            Views()[i]->SetArray(&m_pictures[i]);
            Views()[i]->Invalidate();
        }
    }

    afx_msg void OnTurn()
    {
        m_controls.value = (m_controls.value + kTurnDegrees) % 360;
        Log(CString::Formatted(L"The current gradient runs at %d degrees.", m_controls.value));
        ShowAll();
    }

    afx_msg void OnScale()
    {
        m_controls.scale = m_controls.scale >= kLargestScalePercent ? 100 : m_controls.scale + kScaleStepPercent;
        Log(CString::Formatted(L"The current pattern and texture are at %d%%.", m_controls.scale));
        ShowAll();
    }

    afx_msg void OnSize(UINT, int width, int)
    {
        for (CGridDibView* view : Views())
        {
            if (!view->GetSafeHwnd())
                continue;
            const CRect rect = view->GetRectInParent();
            view->MoveWindow(CRect(rect.left, rect.top, width, rect.bottom));
        }
    }

    /// Its folders last as long as the page.
    CSampleResourceLibrary m_library;
    CResourceCollectionGenerateThumbnailGrad m_gradients;
    CResourceCollectionGenerateThumbnailPattern m_patterns;
    CResourceCollectionGenerateThumbnailTex m_textures;
    CStyledLineResourceCollectionFromCache m_lines;
    CComPtr<CSampleGraphicObject> m_currentStops;
    SDIALOGCONTROLS m_controls;
    std::array<CGridArray, 4> m_pictures;
    std::array<TStrip<CGridDibView>, 3> m_strips;
    CGridDibView m_lineGrid;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CResourcePicturesPage, CGalleryPage)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_RESOURCE_PICTURES_TURN, &CResourcePicturesPage::OnTurn)
    ON_BN_CLICKED(IDC_RESOURCE_PICTURES_SCALE, &CResourcePicturesPage::OnScale)
END_MESSAGE_MAP()

const TPageEntry<CResourcePicturesPage> kEntry(
    {EPageGroup::Grids, L"resource-pictures", L"Resource pictures",
     L"Gradients, patterns and textures drawn from the sample editor's files, and styled lines with their caps and "
     L"dashes. The first cell of each shows the current settings: turn the gradient or scale the pattern."});
} // namespace
