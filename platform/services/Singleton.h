// One instance of a class for each module. Nothing is locked: use these from the user-interface thread.
#pragma once

#include "services/Errors.h"

#include <memory>

template <class I>
class TSingleton
{
public:
    virtual ~TSingleton() = default;

protected:
    /// The first instance wins; a later one is destroyed.
    static CErrorAutoThrow SetInstance(std::unique_ptr<I> instance)
    {
        if (!instance)
            return kTeskBadArgument;
        if (!sm_instance)
            sm_instance = instance.release();
        return kTeskSuccess;
    }

    static inline I* sm_instance = nullptr;
};

/// Makes its instance, a Class, with `new`.
template <class Class, class I>
class TDynamicSingleton : public TSingleton<I>
{
protected:
    static CErrorAutoThrow CreateInstance()
    {
        try
        {
            return TSingleton<I>::SetInstance(std::make_unique<Class>());
        }
        catch (...)
        {
            return kTeskOutOfMemory;
        }
    }
};

/// For a counted object, on which it keeps a reference until the process ends.
template <class Class, class I>
class TDynamicInterfaceSingleton : public TDynamicSingleton<Class, I>
{
public:
    /// Made on first use, which raises CQException when that fails. The caller gets no reference of its own.
    static I* GetInstance()
    {
        if (!TSingleton<I>::sm_instance)
            CreateInstance();
        return TSingleton<I>::sm_instance;
    }

protected:
    static CErrorAutoThrow CreateInstance()
    {
        if (const TeskErrorCode code = TDynamicSingleton<Class, I>::CreateInstance())
            return code;
        TSingleton<I>::sm_instance->AddRef();
        return kTeskSuccess;
    }
};
