// Numeric fields with another look or other steps.
#pragma once

#include "numedit/field/QNumEdit.h"

/// A field in the skin's colours, whatever style Create is given. The painter draws only its pop-up slider.
class VELA_CONTROLS_API CQNumEditEx : public CQNumEdit
{
    DECLARE_DYNAMIC(CQNumEditEx)

public:
    CQNumEditEx();
};

/// Steps by two amounts of the host's choosing, without rounding to whole numbers, in either look of field.
template <class Field>
class TQneDefinedIncrements : public Field
{
public:
    void IncValue(int count) override { SetNewValue(count, m_ctrlStep); }
    void IntIncValue(int count) override { SetNewValue(count, m_plainStep); }
    /// A step of 0 is the spinner increment.
    virtual void SetMultiplierValues(double plainStep, double ctrlStep)
    {
        m_plainStep = plainStep;
        m_ctrlStep = ctrlStep;
    }

protected:
    void SetNewValue(int count, double step) { this->StepExactly(count, step); }

    double m_plainStep = 0;
    double m_ctrlStep = 0;
};

/// A field that steps by two amounts of the host's choosing, without rounding to whole numbers.
class VELA_CONTROLS_API CQNumEditDefinedIncrements : public TQneDefinedIncrements<CQNumEdit>
{
    DECLARE_DYNAMIC(CQNumEditDefinedIncrements)
};

/// The same steps in a restyled field.
class VELA_CONTROLS_API CQNumEditDefinedIncrementsEx : public TQneDefinedIncrements<CQNumEditEx>
{
    DECLARE_DYNAMIC(CQNumEditDefinedIncrementsEx)
};
