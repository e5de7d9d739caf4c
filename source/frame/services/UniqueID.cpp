/*
 * Hands out numbers from one rising counter, which named and unnamed requests share.
 */
#include "frame/services/UniqueID.h"

template class TUnknownVelaImpl<IGetUniqueID>;
template class TUnknownImpl<CGetUniqueID, IGetUniqueID>;

unsigned CGetUniqueID::IDForName(const wchar_t* name)
{
    // Looking up a missing name inserts it with 0, so the test below also catches new names.
    unsigned& id = m_names[name];
    if (id == 0)
        id = NextID();
    return id;
}

bool CGetUniqueID::RemoveName(const wchar_t* name)
{
    const auto removed = m_names.extract(name);
    return removed && removed.mapped() != 0;
}

bool CGetUniqueID::SetMinimum(unsigned next)
{
    // With m_next at 5, 4 is refused and 5 is accepted.
    if (next < m_next)
        return false;
    m_next = next;
    return true;
}

const _SInterfaceEntry* CGetUniqueID::GetInterfaceTable()
{
    static const _SInterfaceEntry table[] = {InterfaceEntry<CGetUniqueID, IGetUniqueID>(), {}};
    return table;
}

IGetUniqueID* GetUniqueIDService()
{
    return CGetUniqueID::GetInstance();
}
