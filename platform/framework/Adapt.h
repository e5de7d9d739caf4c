#pragma once

#include <utility>

/// Wraps a value as an element of a standard container, for the interfaces that ask for one.
template <class T>
class CAdapt
{
public:
    CAdapt() = default;
    CAdapt(T value) : m_T(std::move(value)) {}

    operator T&() { return m_T; }
    operator const T&() const { return m_T; }

    T m_T{};
};
