// The properties of the editor's graphic objects that the generated thumbnails set.
#pragma once

#include "host/GraphicObjects.h"

#include <type_traits>

/// A property is addressed by a key and a group.
struct SPropertyId
{
    int key;
    int group;
};

inline constexpr SPropertyId kNameProperty{29, 49};
inline constexpr SPropertyId kValueProperty{115, 46};
/// A fraction, from the dialog's percentage.
inline constexpr SPropertyId kScaleProperty{165, 46};
inline constexpr SPropertyId kGradientValueProperty{137, 33};
inline constexpr SPropertyId kGradientOptionsProperty{139, 12};
inline constexpr SPropertyId kGradientFlagProperty{136, 24};
inline constexpr SPropertyId kStartXProperty{3, 27};
inline constexpr SPropertyId kStartYProperty{4, 27};
inline constexpr SPropertyId kEndXProperty{23, 27};
inline constexpr SPropertyId kEndYProperty{24, 27};
inline constexpr SPropertyId kImageProperty{148, 13};

/// Sets a property through its value interface. A property that the object lacks, or that lacks the interface, is
/// skipped with success; no object gives kTeskBadArgument, and a failing call its code. `called` learns whether the
/// setter was reached.
template <class Value, class Argument>
CErrorAutoThrow SetObjectProperty(IQGLObject* object, SPropertyId id, std::type_identity_t<Argument> value,
                                  CErrorAutoThrow (Value::*setter)(Argument), bool* called = nullptr)
{
    if (!object)
        return kTeskBadArgument;
    try
    {
        CComPtr<IUnknown> property;
        object->GetProperty(id.key, id.group, &property, 0);
        if (const CComQIPtr<Value> typed = CComQIPtr<Value>(property.p))
        {
            if (called)
                *called = true;
            (typed->*setter)(value);
        }
        return kTeskSuccess;
    }
    catch (const CQException& failure)
    {
        return failure.GetErrorCode();
    }
}
