/*
 * Times repaints of an effect dialog with two preview panes over a 6000 by 4000 picture against
 * the same dialog over a 1224 by 816 one. Each benchmark opens both dialogs, sets their zoom and
 * renders them before Compare, so that the timed part is repainting, preceded in the second
 * benchmark by a small pan step. The limit of 1.5 holds only if the cost follows the size of the
 * panes and not that of the picture.
 */
#include "benchmarks/Benchmark.h"
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"

#include <memory>
#include <stdexcept>

namespace
{
constexpr CSize kLargePicture(6000, 4000);
// About 1 million pixels against 24 million, so work that grew with the picture would show as a
// ratio near 24.
constexpr CSize kSmallPicture(1224, 816);
constexpr int kPaintsPerRound = 10;

/// An effect dialog over a blurred picture, open and rendered once.
class COpenEffectDialog
{
public:
    explicit COpenEffectDialog(CSize picture)
        : m_document(CSampleDocument::Make(MakeSamplePicture(picture.cx, picture.cy))),
          m_effect(CSampleEffect::Make(CSampleEffect::EKind::Blur, m_document)),
          m_context(CSampleEffectContext::Make(m_document)), m_dialog(m_context, m_effect)
    {
        if (!m_dialog.Create(IDD_EFFECT_PLAIN, nullptr))
            throw std::runtime_error("the effect dialog did not open");
        m_dialog.ShowWindow(SW_SHOW);
    }
    ~COpenEffectDialog() { m_dialog.DestroyWindow(); }

    CDlgWithZoomPreview& Dialog() { return m_dialog; }
    void Render()
    {
        // Messages are pumped before the count is read, so that a completion arriving through the
        // queue is counted too.
        m_dialog.OnPreviewUpdate(/*force=*/true);
        PumpMessages();
        if (m_dialog.Renders() == 0)
            throw std::runtime_error("nothing was rendered");
    }
    /// Both panes painted again, as after an overlay move.
    void Repaint()
    {
        m_dialog.Invalidate(FALSE);
        // Paints before it returns instead of leaving WM_PAINT in the queue, so the painting falls
        // inside the caller's timing.
        m_dialog.UpdateWindow();
    }

private:
    class CDialog final : public CDlgWithZoomPreview
    {
    public:
        CDialog(ICommandExecutionContext* context, IVelaCommand* command)
            : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, true)
        {
            SetID(IDD_EFFECT_PLAIN);
        }
        void PreviewComplete() override { ++m_renders; }
        // Adds nothing to the panes, so that the base dialog's own painting is what gets timed.
        void ChildPaintPreview(HDC, const CRect&, bool) override {}
        int Renders() const { return m_renders; }
        using CDlgWithZoomPreview::FindBestZoom;

    private:
        // Previews completed since the dialog was made; nothing sets it back.
        int m_renders = 0;
    };

    // The members are declared in the order they depend on each other: the effect and the context
    // take the document, the dialog takes both. Destruction runs the other way, so the dialog goes
    // first.
    CComPtr<CSampleDocument> m_document;
    CComPtr<CSampleEffect> m_effect;
    CComPtr<CSampleEffectContext> m_context;
    CDialog m_dialog;

public:
    void FitBest() { m_dialog.FindBestZoom(false); }
};

/// Both panes at best fit, once the zoom is set: what a repaint costs is the panes' pixels.
SComparison PanesAtBestFit()
{
    COpenEffectDialog large(kLargePicture);
    COpenEffectDialog small(kSmallPicture);
    for (COpenEffectDialog* open : {&large, &small})
    {
        open->FitBest();
        open->Render();
        // Whatever the panes prepare for their first paint is done here, outside the timing.
        open->Repaint();
    }
    const auto paint = [](COpenEffectDialog& open) {
        for (int i = 0; i < kPaintsPerRound; ++i)
            open.Repaint();
    };
    return Compare([&] { paint(large); }, [&] { paint(small); });
}

/// One step of a pan drag at 100%: the bounds move and both panes show the original at once.
SComparison PanStepAtActualSize()
{
    COpenEffectDialog large(kLargePicture);
    COpenEffectDialog small(kSmallPicture);
    for (COpenEffectDialog* open : {&large, &small})
    {
        open->Dialog().SetZoomLevel(1.0);
        open->Render();
        // The drag is left on, so each timed step falls in the middle of one.
        open->Dialog().Moving(true);
    }
    const auto pan = [](COpenEffectDialog& open) {
        for (int i = 0; i < kPaintsPerRound; ++i)
        {
            // Steps of -2 and 2 take turns, five of each in a round, so the offsets add up to zero
            // and the picture does not drift from round to round.
            open.Dialog().MovePreview(CPoint(i % 2 ? 2 : -2, 0), /*redraw=*/false);
            open.Repaint();
        }
    };
    return Compare([&] { pan(large); }, [&] { pan(small); });
}

const SBenchmark kPanesAtBestFit("preview/best-fit-paint", 1.5, PanesAtBestFit);
const SBenchmark kPanStep("preview/pan-step", 1.5, PanStepAtActualSize);
} // namespace
