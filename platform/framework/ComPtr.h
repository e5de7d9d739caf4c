#pragma once

#include <windows.h>

#include <unknwn.h>

#include <utility>

/// Gives an interface its id, for __uuidof. Goes after the interface's declaration.
#define VELA_INTERFACE_ID(Interface, ...) __CRT_UUID_DECL(Interface, __VA_ARGS__)

/// Holds one reference to a counted object.
template <class T>
class CComPtr
{
public:
    CComPtr() = default;
    CComPtr(T* object) : p(object)
    {
        if (p)
            p->AddRef();
    }
    CComPtr(const CComPtr& other) : CComPtr(other.p) {}
    CComPtr(CComPtr&& other) noexcept : p(other.Detach()) {}
    ~CComPtr() { Release(); }

    CComPtr& operator=(CComPtr other) noexcept
    {
        std::swap(p, other.p);
        return *this;
    }

    operator T*() const { return p; }
    T* operator->() const { return p; }
    /// For an out-parameter: lets go of the object held so far.
    T** operator&()
    {
        Release();
        return &p;
    }

    void Release()
    {
        if (T* object = Detach())
            object->Release();
    }
    /// Takes over a reference that the caller holds.
    void Attach(T* object)
    {
        Release();
        p = object;
    }
    /// Hands the reference to the caller.
    T* Detach() { return std::exchange(p, nullptr); }

    T* p = nullptr;
};

/// Holds the interface T of an object, or nothing when the object is null or lacks it.
template <class T>
class CComQIPtr : public CComPtr<T>
{
public:
    CComQIPtr() = default;
    CComQIPtr(IUnknown* object)
    {
        if (object && FAILED(object->QueryInterface(__uuidof(T), reinterpret_cast<void**>(&this->p))))
            this->p = nullptr;
    }
    template <class Other>
    CComQIPtr(const CComPtr<Other>& object) : CComQIPtr(object.p)
    {
    }
};
