// The sample editor's dialog of its lighting effect, whose parameters the user sets with fields and with on-canvas
// controls over the preview.
#pragma once

#include "gallery/host/SampleEffects.h"
#include "numedit/field/QNumEdit.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/overlay/ClearLightSource.h"
#include "preview/overlay/ClearPoints.h"
#include "preview/overlay/ClearSelection.h"

#include <memory>
#include <vector>

/// The fields, their labels and the outline's choice that the dialog adds to the frame's settings.
constexpr int kLightingFieldFirst = 2001;
constexpr int kLightingLabelFirst = 2101;
constexpr int kLightingOutline = 2050;
constexpr int kLightingOutlineLabel = 2051;

/// The lighting effect's dialog. Over the preview lie the light, whose satellites set the beam's reach, width and
/// direction, an arm for the side the picture is lit from, the focus point, and an outline that the user draws free
/// hand or as a polygon to light only the part inside its box. A drag of any of them sets the fields, and a field
/// moves its control; both render the preview again after the pause.
class CSampleLightingDialog : public CDlgWithZoomPreview
{
public:
    CSampleLightingDialog(CSampleEffect* effect, ICommandExecutionContext* context, CWnd* parent, UINT frame);

    void PreviewComplete() override { ++m_renders; }
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    int Renders() const { return m_renders; }

    CClearLightSourceExtent* Light() const { return m_light; }
    CClearAngle* Shade() const { return m_shade; }
    CClearPoint* Focus() const { return m_focus; }
    CClearSelection* Outline() const { return m_outline; }
    /// The field of a parameter of the effect.
    CQNumEdit* Field(int parameter) const;

protected:
    BOOL OnInitDialog() override;
    void OnClearContainerControlChanged(SClearControlChange* change) override;
    void RestoreParameters() override;

    afx_msg void OnFieldChange(UINT id);
    afx_msg void OnOutlineChosen();

    DECLARE_MESSAGE_MAP()

private:
    void AddFields();
    void AddControls();
    /// The parameters from the controls, and the fields from the parameters.
    void TakeControls();
    /// The controls from the parameters, without telling the dialog.
    void PlaceControls();
    int Value(int parameter) const;
    void Set(int parameter, int value);
    /// A value that a control gave, kept inside its field's range.
    void TakeValue(int parameter, int value);
    int Maximum(const struct SLightingField& field) const;

    CComPtr<CSampleEffect> m_effect;
    std::vector<int> m_parameters;
    std::vector<std::unique_ptr<CQNumEdit>> m_edits;
    CComboBox m_outlineKind;
    // The overlay's, which owns them.
    CClearLightSourceExtent* m_light = nullptr;
    CClearAngle* m_shade = nullptr;
    CClearPoint* m_focus = nullptr;
    CClearSelection* m_outline = nullptr;
    bool m_placing = false;
    int m_renders = 0;
};
