#pragma once

/// A length and the unit it is given in. Unit 0 is the plain number, as the drawing's own units take it.
class CQLength
{
public:
    constexpr CQLength(double value = 0, int unit = 0) : m_value(value), m_unit(unit) {}

    constexpr double GetValue() const { return m_value; }
    constexpr int GetUnit() const { return m_unit; }

    constexpr bool operator==(const CQLength&) const = default;

private:
    double m_value;
    int m_unit;
};
