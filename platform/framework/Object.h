// Run-time classes: asking an object for its class, and making an object from its class.
#pragma once

#include "framework/Api.h"

class CArchive;
class CObject;

/// The description of a class that DECLARE_DYNAMIC gives it: its name, its base and how to make one. There is one
/// for each class, and it lasts as long as the module.
struct VELA_PLATFORM_API CRuntimeClass
{
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* (*m_pfnGetBaseClass)();
    /// The version of a serialisable class's stored form: see Archive.h.
    UINT m_wSchema = 0;

    /// A new object that the caller owns; null for a class that is not DECLARE_DYNCREATE.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

/// The root of the classes that can say what they are, and be stored in an archive. Not copyable.
class VELA_PLATFORM_API CObject
{
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
    virtual ~CObject() = default;
    /// Stores the object in the archive, or loads it from there.
    virtual void Serialize(CArchive&) {}

    bool IsKindOf(const CRuntimeClass* base) const { return GetRuntimeClass()->IsDerivedFrom(base); }
};

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

#define DECLARE_DYNAMIC(Class)                                                                                         \
public:                                                                                                                \
    static const CRuntimeClass* GetThisClass();                                                                        \
    const CRuntimeClass* GetRuntimeClass() const override;
#define DECLARE_DYNCREATE(Class) DECLARE_DYNAMIC(Class)

#define AFX_IMPLEMENT_RUNTIME_CLASS(Class, Base, create, schema)                                                       \
    const CRuntimeClass* Class::GetThisClass()                                                                         \
    {                                                                                                                  \
        static const CRuntimeClass record{#Class, create, &Base::GetThisClass, schema};                                \
        return &record;                                                                                                \
    }                                                                                                                  \
    const CRuntimeClass* Class::GetRuntimeClass() const                                                                \
    {                                                                                                                  \
        return GetThisClass();                                                                                         \
    }
#define IMPLEMENT_DYNAMIC(Class, Base) AFX_IMPLEMENT_RUNTIME_CLASS(Class, Base, nullptr, 0)
#define IMPLEMENT_DYNCREATE(Class, Base)                                                                               \
    AFX_IMPLEMENT_RUNTIME_CLASS(                                                                                       \
        Class, Base, []() -> CObject* { return new Class; }, 0)
