// A growing array of strings, for interfaces that hand one over.
#pragma once

#include "framework/String.h"

#include <vector>

/// Strings by index, from 0.
class CStringArray
{
public:
    int GetSize() const { return static_cast<int>(m_strings.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_strings.empty(); }
    const CString& GetAt(int index) const { return m_strings[index]; }
    const CString& operator[](int index) const { return m_strings[index]; }
    CString& operator[](int index) { return m_strings[index]; }
    /// The new string's index.
    int Add(const CString& text)
    {
        m_strings.push_back(text);
        return GetSize() - 1;
    }
    void RemoveAll() { m_strings.clear(); }

    auto begin() const { return m_strings.begin(); }
    auto end() const { return m_strings.end(); }

private:
    std::vector<CString> m_strings;
};
