#include "framework/DeviceContext.h"
#include "framework/Module.h"
#include "gallery/Page.h"
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SampleLevelsPane.h"
#include "gallery/host/SampleLightingDialog.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/host/SampleSheetPane.h"
#include "gallery/pages/dialogs/EffectsIds.h"
#include "gdi/Convert.h"
#include "numedit/field/QNumEdit.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr CSize kSmallPicture(640, 427);

/// Each sample effect keeps its presets in a folder of its own under the user's temporary folder, made when needed.
CString PresetFolder(CSampleEffect::EKind kind)
{
    wchar_t temporary[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temporary);
    CString folder = CString(temporary) + L"VelaGallery Presets\\";
    ::CreateDirectoryW(folder, nullptr);
    folder += kind == CSampleEffect::EKind::Blur       ? L"Blur\\"
              : kind == CSampleEffect::EKind::Lighting ? L"Lighting\\"
                                                       : L"Levels\\";
    ::CreateDirectoryW(folder, nullptr);
    return folder;
}
constexpr CSize kLargePicture(6000, 4000);

/// A parameter of a sample effect as a field of the dialog.
struct SField
{
    int id;
    const wchar_t* label;
    int minimum, maximum;
};

std::vector<SField> FieldsOf(CSampleEffect::EKind kind)
{
    if (kind == CSampleEffect::EKind::Blur)
        return {{sample_effect::kRadius, L"&Radius:", 0, 100}};
    return {{sample_effect::kBlack, L"&Black point:", 0, 254},
            {sample_effect::kWhite, L"&White point:", 1, 255},
            {sample_effect::kGamma, L"&Gamma (%):", 10, 999}};
}

/// The editor's own effect dialog: the library's frame, with a field for each parameter in its settings group.
class CSampleEffectDialog : public CDlgWithZoomPreview
{
public:
    CSampleEffectDialog(CSampleEffect* effect, ICommandExecutionContext* context, CWnd* parent,
                        UINT frame = IDD_EFFECT_PLAIN)
        : CDlgWithZoomPreview(frame, context, effect, /*preview=*/true, parent), m_effect(effect),
          m_fields(FieldsOf(effect->Kind()))
    {
        SetID(static_cast<int>(frame));
    }

    void PreviewComplete() override { ++m_renders; }
    void ChildPaintPreview(HDC, const CRect&, bool) override {}

    int Renders() const { return m_renders; }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CDlgWithZoomPreview::OnInitDialog();
        SetWindowText(m_effect->Kind() == CSampleEffect::EKind::Blur ? L"Blur" : L"Levels");
        AddFields();
        FindBestZoom(false);
        return result;
    }

    void RestoreParameters() override
    {
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_edits[i]->SetValue(std::get<int>(m_effect->Parameters().Peek(m_fields[i].id)), true, false);
        CDlgWithZoomPreview::RestoreParameters();
    }

    afx_msg void OnFieldChange(UINT id)
    {
        const size_t index = id - IDC_EFFECTS_FIELD_FIRST;
        if (index >= m_edits.size() || !m_edits[index]->GetSafeHwnd())
            return;
        const int value = static_cast<int>(m_edits[index]->GetDValue());
        if (m_effect->Parameters().Peek(m_fields[index].id) == CSampleRepository::Data(value))
            return;
        m_effect->Parameters().SetInt(m_fields[index].id, value, false);
        PreviewDataUpdated(true);
    }

    DECLARE_MESSAGE_MAP()

private:
    /// A label and a field on each line of the settings group, in as many columns as its height asks for.
    void AddFields()
    {
        CWnd* group = GetDlgItem(IDC_EFFECT_HOST_AREA);
        if (!group)
            return;
        const CRect area = group->GetRectInParent();
        CRect units(0, 0, 8, 14); // the left margin, and a line's height
        ::MapDialogRect(m_hWnd, &units);
        CRect labelSize(0, 0, 60, 9), fieldSize(0, 0, 70, 13);
        ::MapDialogRect(m_hWnd, &labelSize);
        ::MapDialogRect(m_hWnd, &fieldSize);
        const int lineStep = units.bottom + units.right / 2;
        // The caption takes the first line's height; a field may reach the group's lower edge less a margin.
        const int lines =
            std::max(1, static_cast<int>(
                            (area.Height() - units.bottom - units.right / 2 + lineStep - fieldSize.bottom) / lineStep));
        // The columns share the group's width; a label takes what its field leaves.
        const int columns = static_cast<int>((m_fields.size() + lines - 1) / lines);
        const int columnStep = (area.Width() - units.right) / std::max(1, columns);
        labelSize.right = std::min(labelSize.right, columnStep - fieldSize.right - units.right);
        const HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
        for (size_t i = 0; i < m_fields.size(); ++i)
        {
            const SField& field = m_fields[i];
            const int top = area.top + units.bottom + static_cast<int>(i % lines) * lineStep;
            const int left = area.left + units.right + static_cast<int>(i / lines) * columnStep;
            const CRect label(left, top + 2, left + labelSize.right, top + 2 + labelSize.bottom);
            const CRect place(label.right, top, label.right + fieldSize.right, top + fieldSize.bottom);
            const HWND text = ::CreateWindowExW(
                0, L"Static", field.label, WS_CHILD | WS_VISIBLE, label.left, label.top, label.Width(), label.Height(),
                m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_EFFECTS_LABEL_FIRST + i)), nullptr, nullptr);
            const HWND holder = ::CreateWindowExW(
                0, L"Static", L"", WS_CHILD, place.left, place.top, place.Width(), place.Height(), m_hWnd,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_EFFECTS_FIELD_FIRST + i)), nullptr, nullptr);
            ::SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            ::SendMessageW(holder, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            auto edit = std::make_unique<CQNumEdit>();
            edit->Create(static_cast<UINT>(IDC_EFFECTS_FIELD_FIRST + i), this, field.minimum, field.maximum,
                         std::get<int>(m_effect->Parameters().Peek(field.id)));
            // The field follows its label in the tab order.
            ::SetWindowPos(edit->GetSafeHwnd(), text, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            m_edits.push_back(std::move(edit));
        }
    }

    CComPtr<CSampleEffect> m_effect;
    std::vector<SField> m_fields;
    std::vector<std::unique_ptr<CQNumEdit>> m_edits;
    int m_renders = 0;
};

BEGIN_MESSAGE_MAP(CSampleEffectDialog, CDlgWithZoomPreview)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EFFECTS_FIELD_FIRST, IDC_EFFECTS_FIELD_FIRST + 3,
                     &CSampleEffectDialog::OnFieldChange)
END_MESSAGE_MAP()

class CEffectsPage : public CGalleryPage
{
public:
    CEffectsPage() : CGalleryPage(L"PAGE_EFFECTS") {}

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        CheckDlgButton(IDC_EFFECTS_SMALL, BST_CHECKED);
        CWnd* place = GetDlgItem(IDC_EFFECTS_PICTURE);
        m_picturePlace = place->GetRectInParent();
        place->DestroyWindow();
        OnPictureSize();
        return TRUE;
    }

    /// The editor shows its picture before any effect runs, and the other one when the user picks it.
    void OnPictureSize()
    {
        Document();
        ShowDocument();
    }

    CString Describe(const SNotification&) const override { return {}; }

    /// The document of the chosen size; the large one is painted once and kept.
    CSampleDocument& Document()
    {
        const bool large = IsDlgButtonChecked(IDC_EFFECTS_LARGE) == BST_CHECKED;
        CComPtr<CSampleDocument>& document = large ? m_large : m_small;
        if (!document)
        {
            const CSize size = large ? kLargePicture : kSmallPicture;
            document = CSampleDocument::Make(MakeSamplePicture(size.cx, size.cy));
            document->onInvalidate = [this] { ShowDocument(); };
        }
        m_shownDocument = document;
        return *document;
    }

    /// The document as the page shows it: scaled to the page's picture once per change.
    void ShowDocument()
    {
        CRect inside = m_picturePlace;
        inside.DeflateRect(1, 1);
        const CRowIterator& shown = m_shownDocument->Shown();
        const double scale = std::min(static_cast<double>(inside.Width()) / shown.GetWidth(),
                                      static_cast<double>(inside.Height()) / shown.GetHeight());
        CRowIterator thumbnail;
        if (LinearResample(nullptr, shown, thumbnail, std::max(1, static_cast<int>(shown.GetWidth() * scale)),
                           std::max(1, static_cast<int>(shown.GetHeight() * scale)))
                .Succeeded())
            m_thumbnail = thumbnail;
        InvalidateRect(&m_picturePlace, TRUE);
        UpdateWindow();
    }

    afx_msg void OnPaint()
    {
        CPaintDC paint(this);
        paint.Draw3dRect(m_picturePlace, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
        if (!m_thumbnail.IsAttached())
            return;
        const CRect inside(m_picturePlace.TopLeft() + CSize(1, 1), m_thumbnail.GetSize());
        m_thumbnail.DrawImage(paint, inside, CRect(CPoint(), m_thumbnail.GetSize())).Ignore();
    }

    /// An effect over the shown document, with the parameters and dialog state that the same dialog last ended with
    /// OK, as the editor's command keeps them from one run to the next.
    CComPtr<CSampleEffect> MakeEffect(CSampleEffect::EKind kind, UINT frame)
    {
        CSampleDocument& document = Document();
        ShowDocument();
        CComPtr<CSampleEffect> effect = CSampleEffect::Make(kind, &document);
        if (const auto kept = m_lastUsed.find({kind, frame}); kept != m_lastUsed.end())
        {
            CComPtr<IParameterRepository> copy;
            if (kept->second->Clone(&copy).Succeeded())
                effect->SetParameterRepository(copy).Ignore();
        }
        effect->features = {command_feature::kAutoProof, command_feature::kPresets};
        effect->presetFolder = PresetFolder(kind);
        effect->slow = IsDlgButtonChecked(IDC_EFFECTS_SLOW) == BST_CHECKED;
        // An ellipse in the middle of the picture, which the previews show alone and outline.
        const CSize size = document.Original().GetSize();
        const CRect middle(size.cx / 4, size.cy / 6, size.cx * 3 / 4, size.cy * 5 / 6);
        document.Select(IsDlgButtonChecked(IDC_EFFECTS_SELECTION) == BST_CHECKED ? MakeEllipseSelection(middle)
                                                                                 : CRowIterator());
        return effect;
    }

    void RunEffect(CSampleEffect::EKind kind)
    {
        const UINT frame =
            IsDlgButtonChecked(IDC_EFFECTS_SKINNED) == BST_CHECKED ? IDD_EFFECT_SKINNED : IDD_EFFECT_PLAIN;
        const CComPtr<CSampleEffect> effect = MakeEffect(kind, frame);
        const CComPtr<CSampleEffectContext> context = CSampleEffectContext::Make(&Document());
        // With the previews folded away, proofs run in the background.
        const CComPtr<CSampleProcessing> processing = CSampleProcessing::Make(&Document());
        context->processing = processing.p;
        if (kind == CSampleEffect::EKind::Lighting)
        {
            CSampleLightingDialog dialog(effect, context, this, frame);
            RunDialog(dialog, *effect, frame, processing);
        }
        else
        {
            CSampleEffectDialog dialog(effect, context, this, frame);
            RunDialog(dialog, *effect, frame, processing);
        }
    }

    /// Runs the dialog as the editor does, and applies the effect after OK.
    template <class Dialog>
    void RunDialog(Dialog& dialog, CSampleEffect& effect, UINT frame, CSampleProcessing* processing)
    {
        auto* job = new CProcessingJob;
        job->m_pService = processing;
        job->m_pTarget = processing;
        job->m_nJobID = 1;
        job->m_strJobName = L"Effect";
        job->m_pInvalidationSource = static_cast<IInvalidation*>(&Document());
        dialog.SetProcessingJob(job);
        const INT_PTR result = dialog.DoModal();
        CSampleDocument& document = Document();
        if (result == IDOK)
            KeepLastUsed(effect, frame);
        if (result == IDOK)
        {
            // The editor applies the effect with the chosen parameters.
            CRowIterator applied;
            if (effect.Render(nullptr, document.Original(), document.Original().GetRect(), applied) == kTeskSuccess)
                document.Show(applied);
        }
        else
            document.ShowOriginal();
        ShowDocument();
        Log(CString::Formatted(L"%s, %d %s of the preview", result == IDOK ? L"OK" : L"Cancel", dialog.Renders(),
                               dialog.Renders() == 1 ? L"render" : L"renders"));
    }

    void KeepLastUsed(CSampleEffect& effect, UINT frame) { m_lastUsed[{effect.Kind(), frame}] = &effect.Parameters(); }

    /// The editor applies the effect with the chosen parameters, or shows the picture as it was.
    void ShowResult(CSampleEffect& effect, UINT frame, bool apply)
    {
        if (apply)
            KeepLastUsed(effect, frame);
        CSampleDocument& document = Document();
        CRowIterator applied;
        if (apply &&
            effect.Render(nullptr, document.Original(), document.Original().GetRect(), applied) == kTeskSuccess)
            document.Show(applied);
        else
            document.ShowOriginal();
        ShowDocument();
    }

    /// The frame with the pane beside the previews, or the plain one in a library that lacks it.
    static EDialogTemplate PaneFrame()
    {
        const wchar_t* beside = MAKEINTRESOURCE(IDD_EFFECT_BESIDE);
        return AfxLoadResource(beside, RT_DIALOG).empty() ? kDialogTemplate11104 : kDialogTemplate12058;
    }

    /// The levels effect with the editor's own control pane, in the resizable dialog that the pane makes.
    afx_msg void OnResizable()
    {
        const EDialogTemplate frame = PaneFrame();
        const CComPtr<CSampleEffect> effect = MakeEffect(CSampleEffect::EKind::Levels, frame);
        effect->features.push_back(command_feature::kKeepsPreviewsVisible);
        const CComPtr<CSampleEffectContext> context = CSampleEffectContext::Make(&Document());
        CSampleLevelsPane pane(effect, context, this, frame);
        const INT_PTR result = pane.DoModal();
        ShowResult(*effect, frame, result == IDOK);
        Log(result == IDOK ? L"OK from the control pane" : L"Cancel from the control pane");
    }

    /// The same effect with a page for each parameter, in the frame with the pane under the previews.
    afx_msg void OnSheet()
    {
        const CComPtr<CSampleEffect> effect = MakeEffect(CSampleEffect::EKind::Levels, kDialogTemplate11930);
        effect->features.push_back(command_feature::kKeepsPreviewsVisible);
        const CComPtr<CSampleEffectContext> context = CSampleEffectContext::Make(&Document());
        CSampleSheetPane pane(effect, context, this, kDialogTemplate11930);
        const INT_PTR result = pane.DoModal();
        ShowResult(*effect, kDialogTemplate11930, result == IDOK);
        Log(result == IDOK ? L"OK from the pages" : L"Cancel from the pages");
    }

    /// The levels effect with its control pane in the frame that opens maximised.
    afx_msg void OnMaximised()
    {
        const CComPtr<CSampleEffect> effect = MakeEffect(CSampleEffect::EKind::Levels, kDialogTemplate12054);
        effect->features.push_back(command_feature::kKeepsPreviewsVisible);
        const CComPtr<CSampleEffectContext> context = CSampleEffectContext::Make(&Document());
        CSampleLevelsPane pane(effect, context, this, kDialogTemplate12054);
        const INT_PTR result = pane.DoModal();
        ShowResult(*effect, kDialogTemplate12054, result == IDOK);
        Log(result == IDOK ? L"OK from the maximised dialog" : L"Cancel from the maximised dialog");
    }

    afx_msg void OnBlur() { RunEffect(CSampleEffect::EKind::Blur); }
    afx_msg void OnLevels() { RunEffect(CSampleEffect::EKind::Levels); }
    afx_msg void OnLighting() { RunEffect(CSampleEffect::EKind::Lighting); }

    /// The lighting dialog open over the small picture, with its on-canvas controls over the original.
    void PoseForScreenshot() override
    {
        CheckDlgButton(IDC_EFFECTS_SELECTION, BST_CHECKED);
        m_posedEffect = MakeEffect(CSampleEffect::EKind::Lighting, IDD_EFFECT_PLAIN);
        m_posedContext = CSampleEffectContext::Make(&Document());
        m_posed = std::make_unique<CSampleLightingDialog>(m_posedEffect, m_posedContext, this, IDD_EFFECT_PLAIN);
        if (m_posed->Create(IDD_EFFECT_PLAIN, this))
        {
            m_posed->ShowWindow(SW_SHOW);
            m_posed->OnPreviewUpdate(/*force=*/true);
        }
    }

    DECLARE_MESSAGE_MAP()

    CRect m_picturePlace;
    CComPtr<CSampleDocument> m_small;
    CComPtr<CSampleDocument> m_large;
    CComPtr<CSampleDocument> m_shownDocument;
    /// What each effect in each frame last ended with OK.
    std::map<std::pair<CSampleEffect::EKind, UINT>, CComPtr<CSampleRepository>> m_lastUsed;
    CRowIterator m_thumbnail;
    CComPtr<CSampleEffect> m_posedEffect;
    CComPtr<CSampleEffectContext> m_posedContext;
    std::unique_ptr<CSampleLightingDialog> m_posed;
};

BEGIN_MESSAGE_MAP(CEffectsPage, CGalleryPage)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_EFFECTS_SMALL, &CEffectsPage::OnPictureSize)
    ON_BN_CLICKED(IDC_EFFECTS_LARGE, &CEffectsPage::OnPictureSize)
    ON_BN_CLICKED(IDC_EFFECTS_BLUR, &CEffectsPage::OnBlur)
    ON_BN_CLICKED(IDC_EFFECTS_LEVELS, &CEffectsPage::OnLevels)
    ON_BN_CLICKED(IDC_EFFECTS_RESIZABLE, &CEffectsPage::OnResizable)
    ON_BN_CLICKED(IDC_EFFECTS_LIGHTING, &CEffectsPage::OnLighting)
    ON_BN_CLICKED(IDC_EFFECTS_SHEET, &CEffectsPage::OnSheet)
    ON_BN_CLICKED(IDC_EFFECTS_MAXIMISED, &CEffectsPage::OnMaximised)
END_MESSAGE_MAP()

const TPageEntry<CEffectsPage> kEntry(
    {EPageGroup::Dialogs, L"effects", L"Effect dialogs",
     L"CDlgWithZoomPreview shows a blur, levels or lighting before and after, zooms, pans, proofs on the document, and "
     L"lays on-canvas controls over the preview."});
} // namespace
