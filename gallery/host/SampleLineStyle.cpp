#include "gallery/host/SampleLineStyle.h"

namespace
{
constexpr int kSeparateCapsAttribute = 41;
constexpr int kFirstCapAttribute = 34;
constexpr int kDashAttribute = 39;
constexpr int kCapNameAttribute = 31;
constexpr int kCapXScaleAttribute = 32;
constexpr int kCapYScaleAttribute = 33;

class CAttribute final : public THostObject<IQGLAttribute>
{
public:
    CAttribute(int key, IUnknown* value) : m_key(key), m_value(value) {}
    int GetKey() override { return m_key; }
    CErrorAutoThrow GetValue(IUnknown** value) override
    {
        *value = m_value;
        if (*value)
            (*value)->AddRef();
        return kTeskSuccess;
    }

private:
    int m_key;
    CComPtr<IUnknown> m_value;
};

/// A value object of one type.
template <class Interface, class T>
class TValue final : public THostObject<Interface>
{
public:
    explicit TValue(T value) : m_value(std::move(value)) {}
    CErrorAutoThrow GetValue(T* value) override
    {
        *value = m_value;
        return kTeskSuccess;
    }

private:
    T m_value;
};

class CLineCapValue final : public THostObject<IQGLLineCapValue>
{
public:
    explicit CLineCapValue(IQGLAttributeHolder* cap) : m_cap(cap) {}
    CErrorAutoThrow GetCap(IQGLAttributeHolder** cap) override
    {
        *cap = m_cap;
        if (*cap)
            (*cap)->AddRef();
        return kTeskSuccess;
    }

private:
    CComPtr<IQGLAttributeHolder> m_cap;
};

class CDashValue final : public THostObject<IQGLDashValue>
{
public:
    CDashValue(std::vector<double> values, int announced) : m_values(std::move(values)), m_announced(announced) {}
    int GetCount() override { return m_announced; }
    CErrorAutoThrow GetValue(int index, double* value) override
    {
        if (index < 0 || index >= static_cast<int>(m_values.size()))
            return kTeskBadArgument;
        *value = m_values[index];
        return kTeskSuccess;
    }

private:
    std::vector<double> m_values;
    int m_announced;
};

CComPtr<IUnknown> MakeCap(const SSampleCap& cap)
{
    CComPtr<CSampleAttributeHolder> holder = new CSampleAttributeHolder;
    holder->Set(kCapNameAttribute, new TValue<IQGLStringValue, CString>(cap.name));
    holder->Set(kCapXScaleAttribute, new TValue<IQGLDoubleValue, double>(cap.xScale));
    holder->Set(kCapYScaleAttribute, new TValue<IQGLDoubleValue, double>(cap.yScale));
    return static_cast<IQGLLineCapValue*>(new CLineCapValue(holder));
}
} // namespace

void CSampleAttributeHolder::Set(int key, IUnknown* value)
{
    m_attributes[key] = new CAttribute(key, value);
}

CErrorAutoThrow CSampleAttributeHolder::GetAttribute(int key, int, IQGLAttribute** attribute)
{
    const auto found = m_attributes.find(key);
    *attribute = found == m_attributes.end() ? nullptr : found->second.p;
    if (*attribute)
        (*attribute)->AddRef();
    return kTeskSuccess;
}

CComPtr<CSampleAttributeHolder> MakeSampleLineStyle(const SSampleLineStyle& style)
{
    CComPtr<CSampleAttributeHolder> lineStyle = new CSampleAttributeHolder;
    if (style.separateCaps)
        lineStyle->Set(kSeparateCapsAttribute, new TValue<IQGLBoolValue, bool>(*style.separateCaps));
    for (size_t position = 0; position < style.caps.size(); ++position)
        if (style.caps[position])
            lineStyle->Set(kFirstCapAttribute + static_cast<int>(position), MakeCap(*style.caps[position]));
    if (style.dashes)
        lineStyle->Set(kDashAttribute, new CDashValue(*style.dashes, style.announcedDashes.value_or(
                                                                         static_cast<int>(style.dashes->size()))));
    return lineStyle;
}
