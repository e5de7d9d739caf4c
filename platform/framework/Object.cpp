#include "framework/Object.h"

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    return this == base || (m_pfnGetBaseClass && m_pfnGetBaseClass()->IsDerivedFrom(base));
}

const CRuntimeClass* CObject::GetThisClass()
{
    static const CRuntimeClass record{"CObject", nullptr, nullptr};
    return &record;
}
