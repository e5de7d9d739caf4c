/*
 * Turns a small text file into a line style, and a line style into the attribute objects through
 * which a reader asks for it by number. ReadSampleLineStyle splits the file into lines and
 * ReadLine fills one part of the style from each. MakeSampleLineStyle then sets an attribute for
 * each part that is present, so a part the style leaves out stays absent instead of getting a
 * default.
 */
#include "gallery/host/SampleLineStyle.h"

#include "gallery/host/SampleGraphics.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace
{
constexpr int kSeparateCapsAttribute = 41;
// The first of four keys in a row: the cap at position 0 to 3 gets 34 to 37, in the order of
// kCapPositionNames.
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
    // The caller gets a reference of its own and must release it. A null value is handed out as
    // null, also with success.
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

// The announced count is kept apart from the values, so a style can announce 5 dashes and hold 3.
// GetValue goes by the values held: index 3 then fails with kTeskBadArgument.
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

/// The words of a line-style file that name the cap positions, in their order.
constexpr const char* kCapPositionNames[] = {"start", "end", "second-start", "second-end"};

/// The numbers up to the end of the line; nothing when a word is not a number.
std::optional<std::vector<double>> Numbers(std::istringstream& words)
{
    std::vector<double> numbers;
    for (double number; words >> number;)
        numbers.push_back(number);
    // The loop stops at the first failed read. Only at the end of the text is that the normal end:
    // "4 2" gives two numbers, "4 x" gives nothing, and an empty rest gives an empty list.
    if (!words.eof())
        return std::nullopt;
    return numbers;
}

// Returns false for an unknown key or a malformed value. The style may then be partly changed,
// which is harmless because the caller drops it.
bool ReadLine(std::istringstream& words, const std::string& key, SSampleLineStyle& style)
{
    if (key == "separate")
    {
        std::string value;
        words >> value;
        style.separateCaps = value == "yes";
        return value == "yes" || value == "no";
    }
    if (key == "dashes")
    {
        style.dashes = Numbers(words);
        return style.dashes && !style.dashes->empty();
    }
    for (size_t position = 0; position < std::size(kCapPositionNames); ++position)
    {
        if (key != kCapPositionNames[position])
            continue;
        std::string name;
        if (!(words >> name))
            return false;
        SSampleCap cap{.name = CString::FromUtf8(name)};
        const std::optional<std::vector<double>> scales = Numbers(words);
        // The scales come as a pair or not at all: "start Arrow 2 1.5" sets x to 2 and y to 1.5,
        // "start Arrow" keeps the defaults of SSampleCap, and "start Arrow 2" is refused.
        if (!scales || (scales->size() != 0 && scales->size() != 2))
            return false;
        if (!scales->empty())
            std::tie(cap.xScale, cap.yScale) = std::pair((*scales)[0], (*scales)[1]);
        // A later line for the same position replaces this cap.
        style.caps[position] = cap;
        return true;
    }
    return false;
}

// A cap is a holder in its own right, with a name and two scales as attributes, wrapped in a value
// object so that it can be an attribute of the line style.
CComPtr<IUnknown> MakeCap(const SSampleCap& cap)
{
    CComPtr<CSampleAttributeHolder> holder = new CSampleAttributeHolder;
    holder->Set(kCapNameAttribute, (new CSampleValue(cap.name))->AsUnknown());
    holder->Set(kCapXScaleAttribute, (new CSampleValue(cap.xScale))->AsUnknown());
    holder->Set(kCapYScaleAttribute, (new CSampleValue(cap.yScale))->AsUnknown());
    return static_cast<IQGLLineCapValue*>(new CLineCapValue(holder));
}
} // namespace

void CSampleAttributeHolder::Set(int key, IUnknown* value)
{
    m_attributes[key] = new CAttribute(key, value);
}

// An unknown key isn't an error: the result is success with a null attribute, so callers must test
// the pointer. Otherwise they own a reference.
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
        lineStyle->Set(kSeparateCapsAttribute, (new CSampleValue(*style.separateCaps))->AsUnknown());
    for (size_t position = 0; position < style.caps.size(); ++position)
        if (style.caps[position])
            lineStyle->Set(kFirstCapAttribute + static_cast<int>(position), MakeCap(*style.caps[position]));
    // Without an announced count, the number of dashes is announced.
    if (style.dashes)
        lineStyle->Set(kDashAttribute, new CDashValue(*style.dashes, style.announcedDashes.value_or(
                                                                         static_cast<int>(style.dashes->size()))));
    return lineStyle;
}

// One bad line rejects the whole file, while blank lines are skipped. A file that can't be opened
// yields no lines and ends like an empty one, with nothing.
std::optional<SSampleLineStyle> ReadSampleLineStyle(const CString& path)
{
    std::ifstream file(std::filesystem::path(path.GetString()));
    SSampleLineStyle style;
    bool any = false;
    for (std::string line; std::getline(file, line);)
    {
        std::istringstream words(line);
        std::string key;
        if (!(words >> key))
            continue;
        if (!ReadLine(words, key, style))
            return std::nullopt;
        any = true;
    }
    if (!any)
        return std::nullopt;
    return style;
}
