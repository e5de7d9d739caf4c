/*
 * Ties three number fields to the parameters of a levels effect through one table. A change in a
 * field arrives at OnFieldChange, which stores the value and asks for a new preview;
 * RestoreParameters goes the other way, from the parameters to the fields.
 */
#include "gallery/host/SampleLevelsPane.h"

#include "framework/MessageMap.h"
#include "numedit/field/QNumEdit.h"

namespace
{
struct SLevelsField
{
    UINT controlId;
    int parameter;
    int minimum, maximum;
};

// A row's index is also the field's index in m_fields and its control id's distance from
// IDC_SAMPLE_LEVELS_BLACK, so rows and ids must keep the same order.
constexpr std::array<SLevelsField, 3> kLevelsFields = {{
    {IDC_SAMPLE_LEVELS_BLACK, sample_effect::kBlack, 0, 254},
    {IDC_SAMPLE_LEVELS_WHITE, sample_effect::kWhite, 1, 255},
    {IDC_SAMPLE_LEVELS_GAMMA, sample_effect::kGamma, 10, 999},
}};
} // namespace

BEGIN_MESSAGE_MAP(CSampleLevelsPane, CPreviewChild)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SAMPLE_LEVELS_BLACK, IDC_SAMPLE_LEVELS_GAMMA, &CSampleLevelsPane::OnFieldChange)
END_MESSAGE_MAP()

CSampleLevelsPane::CSampleLevelsPane(CSampleEffect* effect, ICommandExecutionContext* context, CWnd* parent,
                                     EDialogTemplate frame)
    : CPreviewChild(IDD_SAMPLE_LEVELS_PANE, context, effect, parent, frame), m_effect(effect)
{
}

CSampleLevelsPane::~CSampleLevelsPane() = default;

BOOL CSampleLevelsPane::OnInitDialog()
{
    const BOOL result = CPreviewChild::OnInitDialog();
    for (size_t i = 0; i < kLevelsFields.size(); ++i)
    {
        const SLevelsField& field = kLevelsFields[i];
        m_fields[i] = std::make_unique<CQNumEdit>();
        m_fields[i]->Create(field.controlId, this, field.minimum, field.maximum,
                            std::get<int>(m_effect->Parameters().Peek(field.parameter)));
    }
    return result;
}

// Sets m_bUpdatingControls while it writes, so that OnFieldChange doesn't take the new values for
// the user's. Fields that OnInitDialog hasn't made yet are skipped.
void CSampleLevelsPane::RestoreParameters(bool)
{
    // The command may hold another repository now; the fields show what it has.
    const TScopedValue updating(m_bUpdatingControls, true);
    for (size_t i = 0; i < kLevelsFields.size(); ++i)
        if (m_fields[i] && m_fields[i]->GetSafeHwnd())
            m_fields[i]->SetValue(std::get<int>(m_effect->Parameters().Peek(kLevelsFields[i].parameter)), true, false);
}

void CSampleLevelsPane::OnFieldChange(UINT id)
{
    // Unsigned, so an id below the first would wrap to a huge index and fail the size check.
    const size_t index = id - IDC_SAMPLE_LEVELS_BLACK;
    if (m_bUpdatingControls || index >= m_fields.size() || !m_fields[index] || !m_fields[index]->GetSafeHwnd())
        return;
    const int value = static_cast<int>(m_fields[index]->GetDValue());
    const int parameter = kLevelsFields[index].parameter;
    // An equal value ends here, without another render.
    if (m_effect->Parameters().Peek(parameter) == CSampleRepository::Data(value))
        return;
    m_effect->Parameters().SetInt(parameter, value, false);
    PreviewChildDataUpdated(true);
}
