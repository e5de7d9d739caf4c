// An owned BSTR.
#pragma once

#include "framework/String.h"

#include <oleauto.h>

#include <utility>

/// Owns one BSTR, which may be null (an empty string). Copies allocate their own.
class CComBSTR
{
public:
    CComBSTR() = default;
    CComBSTR(const wchar_t* text) : m_str(text ? ::SysAllocString(text) : nullptr) {}
    CComBSTR(const CString& text) : m_str(::SysAllocStringLen(text.GetString(), text.GetLength())) {}
    CComBSTR(const CComBSTR& other) : m_str(other.Copy()) {}
    CComBSTR(CComBSTR&& other) noexcept : m_str(std::exchange(other.m_str, nullptr)) {}
    CComBSTR& operator=(CComBSTR other) noexcept
    {
        std::swap(m_str, other.m_str);
        return *this;
    }
    ~CComBSTR() { ::SysFreeString(m_str); }

    operator BSTR() const { return m_str; }
    unsigned Length() const { return ::SysStringLen(m_str); }
    bool IsEmpty() const { return Length() == 0; }
    BSTR Copy() const { return m_str ? ::SysAllocStringLen(m_str, Length()) : nullptr; }
    CString ToString() const { return m_str ? CString(m_str, static_cast<int>(Length())) : CString(); }

    /// The string is the caller's now.
    BSTR Detach() { return std::exchange(m_str, nullptr); }

    BSTR m_str = nullptr;
};
