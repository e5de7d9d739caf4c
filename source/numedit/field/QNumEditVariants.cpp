#include "numedit/field/QNumEditVariants.h"

#include "numedit/field/QneButton.h"
#include "numedit/field/QneEdit.h"
#include "numedit/field/QneSpinner.h"

IMPLEMENT_DYNAMIC(CQNumEditEx, CQNumEdit)
IMPLEMENT_DYNAMIC(CQNumEditDefinedIncrements, CQNumEdit)
IMPLEMENT_DYNAMIC(CQNumEditDefinedIncrementsEx, CQNumEditEx)

CQNumEditEx::CQNumEditEx() : CQNumEdit(/*createChildren=*/FALSE)
{
    m_edit = std::make_unique<CQneEditEx>();
    m_spinner = std::make_unique<CQneSpinnerEx>();
    m_button = std::make_unique<CQneButtonEx>();
    m_alwaysRestyled = true;
    SetUIStyle(XUIControlStyle::Restyled);
}
