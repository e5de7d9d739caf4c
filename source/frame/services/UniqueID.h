#pragma once

#include "frame/Api.h"
#include "services/Singleton.h"
#include "services/Unknown.h"

#include <map>

/// Hands out numbers that nobody else has, such as timer ids. For the user-interface thread only.
struct IGetUniqueID : IUnknown
{
    virtual ~IGetUniqueID() = default;
    virtual unsigned NextID() = 0;
    /// The same number for everyone who asks with this name. Case matters.
    virtual unsigned IDForName(const wchar_t* name) = 0;
    /// Forgets the name; its number is not used again. False when it had none.
    virtual bool RemoveName(const wchar_t* name) = 0;
    /// Makes this the next number. False, changing nothing, when the numbers are already past it.
    virtual bool SetMinimum(unsigned next) = 0;
};
VELA_INTERFACE_ID(IGetUniqueID, 0x47CDB5FF, 0x8AD9, 0x43BA, 0x97, 0x22, 0x78, 0x96, 0xBF, 0xA8, 0x07, 0xCC)

class CGetUniqueID;
extern template class VELA_CONTROLS_API TUnknownVelaImpl<IGetUniqueID>;
extern template class VELA_CONTROLS_API TUnknownImpl<CGetUniqueID, IGetUniqueID>;

/// The library's IGetUniqueID: numbers count up from 1, and a name keeps its number until it is removed. The one
/// instance is made on first use and holds a reference on itself until the process ends; GetUniqueIDService hands it
/// out. It has no window and sends nothing.
class VELA_CONTROLS_API CGetUniqueID : public TUnknownImpl<CGetUniqueID, IGetUniqueID>,
                                       public TDynamicInterfaceSingleton<CGetUniqueID, IGetUniqueID>
{
public:
    unsigned NextID() override { return m_next++; }
    unsigned IDForName(const wchar_t* name) override;
    bool RemoveName(const wchar_t* name) override;
    bool SetMinimum(unsigned next) override;

    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }

private:
    unsigned m_next = 1;
    /// 0 stands for no number.
    std::map<CString, unsigned> m_names;
};

/// The library's one service, which lives until the process ends. The caller gets no reference of its own.
IGetUniqueID* GetUniqueIDService();
