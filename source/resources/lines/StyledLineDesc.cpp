#include "resources/lines/StyledLineDesc.h"

#include <algorithm>
#include <new>

namespace
{
/// The flags that the library hands to GetAttribute.
constexpr int kAttributeFlags = 2;

constexpr int kSeparateCapsAttribute = 41;
constexpr int kFirstCapAttribute = 34; ///< positions 0 to 3 are attributes 34 to 37
constexpr int kDashAttribute = 39;
constexpr int kCapNameAttribute = 31;
constexpr int kCapXScaleAttribute = 32;
constexpr int kCapYScaleAttribute = 33;
/// A longer pattern comes from a damaged line style, whose claimed count, up to the largest int, would be allocated
/// and then asked for value by value while the picker waits.
constexpr int kMostDashValues = 1024;

// Stored line styles use these names as they are spelt.
constexpr const wchar_t* kCapNames[] = {
    L"Butt",          L"Square",     L"Round",    L"Arrow",     L"CadArrow", L"CadCurvedTipArrow",
    L"RingBaseArrow", L"FluerDelis", L"Football", L"XR71Arrow", L"Lilly",    L"Pineapple",
    L"Ball",          L"Tulip",      L"Diamond",
};

CComPtr<IQGLAttribute> Attribute(IQGLAttributeHolder& holder, int key)
{
    CComPtr<IQGLAttribute> attribute;
    holder.GetAttribute(key, kAttributeFlags, &attribute);
    return attribute;
}

/// The attribute's value object, queried for the interface; null without either.
template <class Value>
CComPtr<Value> ValueOf(IQGLAttribute* attribute)
{
    if (!attribute)
        return nullptr;
    CComPtr<IUnknown> value;
    attribute->GetValue(&value);
    return CComQIPtr<Value>(value.p);
}

template <class Value, class T>
void ReadInto(IQGLAttribute* attribute, T& target)
{
    if (const CComPtr<Value> value = ValueOf<Value>(attribute))
        value->GetValue(&target);
}
} // namespace

bool SStyledLineDesc::Reset()
{
    m_separateCaps = false;
    ClearDashes();
    m_strokeWidth = 1.0;
    m_capScales.fill({1.0, 1.0});
    m_capShapes.fill(0);
    return true;
}

bool SStyledLineDesc::ReadStyledLine(IQGLAttributeHolder* lineStyle, double strokeWidth)
{
    try
    {
        m_separateCaps = false;
        ReadInto<IQGLBoolValue>(Attribute(*lineStyle, kSeparateCapsAttribute), m_separateCaps);
        for (int position = 0; position < kCapPositions; ++position)
        {
            const CComPtr<IQGLAttribute> cap = Attribute(*lineStyle, kFirstCapAttribute + position);
            const bool isSecondForm = position >= kFirstSecondForm;
            if (cap && (!isSecondForm || m_separateCaps))
                ReadLineCap(cap);
            else if (isSecondForm)
            {
                m_capShapes[position] = m_capShapes[position - kFirstSecondForm];
                m_capScales[position] = m_capScales[position - kFirstSecondForm];
            }
            else
            {
                m_capShapes[position] = 0;
                m_capScales[position] = {1.0, 1.0};
            }
        }
        m_strokeWidth = strokeWidth;
        if (const CComPtr<IQGLAttribute> dashes = Attribute(*lineStyle, kDashAttribute))
            return ReadDashArray(dashes);
        return true;
    }
    catch (const CQException&)
    {
        return false;
    }
}

bool SStyledLineDesc::ReadLineCap(CComPtr<IQGLAttribute> attribute)
{
    const int position = attribute->GetKey() - kFirstCapAttribute;
    const CComPtr<IQGLLineCapValue> value = ValueOf<IQGLLineCapValue>(attribute);
    if (!value)
        return true;
    CComPtr<IQGLAttributeHolder> cap;
    value->GetCap(&cap);
    if (!cap)
        return true;
    CString name;
    ReadInto<IQGLStringValue>(Attribute(*cap, kCapNameAttribute), name);
    const CComPtr<IQGLAttribute> xScale = Attribute(*cap, kCapXScaleAttribute);
    const CComPtr<IQGLAttribute> yScale = Attribute(*cap, kCapYScaleAttribute);
    if (position < 0 || position >= kCapPositions)
        return true;
    if (!name.IsEmpty())
        m_capShapes[position] = LineCapFromName(name);
    ReadInto<IQGLDoubleValue>(xScale, m_capScales[position].x);
    ReadInto<IQGLDoubleValue>(yScale, m_capScales[position].y);
    return true;
}

bool SStyledLineDesc::ReadDashArray(CComPtr<IQGLAttribute> attribute)
{
    ClearDashes();
    try
    {
        const CComPtr<IQGLDashValue> value = ValueOf<IQGLDashValue>(attribute);
        if (!value)
            return true;
        const int count = value->GetCount();
        if (count <= 0)
            return true;
        if (count > kMostDashValues)
            return false;
        const int stored = count % 2 ? count + 1 : count;
        std::unique_ptr<double[]> dashes(new (std::nothrow) double[stored]);
        if (!dashes)
            throw CQException(kTeskOutOfMemory);
        const double gapScale = m_strokeWidth == 0.0 ? 1.0 : m_strokeWidth;
        for (int i = 0; i < count; ++i)
        {
            value->GetValue(i, &dashes[i]);
            if (i % 2)
                dashes[i] *= gapScale;
        }
        if (stored > count)
            dashes[count] = dashes[count == 1 ? 0 : 1];
        m_dashes = std::move(dashes);
        m_dashCount = stored;
        return true;
    }
    catch (const CQException&)
    {
        return false;
    }
}

int SStyledLineDesc::LineCapFromName(const CString& name)
{
    const auto found =
        std::ranges::find_if(kCapNames, [&](const wchar_t* cap) { return name.CompareNoCase(cap) == 0; });
    return found == std::end(kCapNames) ? 0 : static_cast<int>(found - std::begin(kCapNames));
}

void SStyledLineDesc::ClearDashes()
{
    m_dashes.reset();
    m_dashCount = 0;
}
