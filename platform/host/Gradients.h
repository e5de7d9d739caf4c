// The editor's gradients: their colour and opacity stops.
#pragma once

#include "framework/List.h"
#include "host/GraphicObjects.h"

/// A gradient of the editor. Its stops are the children that its IQGLObjectGroup lists.
struct IQGLGradient : IUnknown
{
};
VELA_INTERFACE_ID(IQGLGradient, 0x2B6F0E93, 0x7D14, 0x4A8C, 0xB1, 0x5E, 0x90, 0x3A, 0xC7, 0x26, 0xD8, 0x4F)

/// Adds stops to a gradient object. Locations and midpoints run from 0 to 1; a null midpoint leaves the editor's.
struct IQGLGradientStops : IUnknown
{
    virtual CErrorAutoThrow AddColorStop(double location, COLORREF colour, const double* midpoint) = 0;
    /// The opacity is as the stop gives it, from 0 to 255.
    virtual CErrorAutoThrow AddOpacityStop(double location, double opacity, const double* midpoint) = 0;
};
VELA_INTERFACE_ID(IQGLGradientStops, 0xBB0F5B49, 0x943C, 0x40CC, 0x9A, 0xED, 0xDC, 0xF0, 0x03, 0x0E, 0x53, 0xF2)

struct SGradientColorStop
{
    COLORREF colour = 0;
    WORD location = 0; ///< percent
    WORD midpoint = 0; ///< percent
};

struct SGradientOpacityStop
{
    BYTE opacity = 0;
    WORD location = 0; ///< percent
    WORD midpoint = 0; ///< percent
};

/// A gradient as the editor's dialogs hand it over: the library reads only the two lists, head to tail.
struct _SGradient
{
    CList<SGradientColorStop>* colorStops = nullptr;
    CList<SGradientOpacityStop>* opacityStops = nullptr;
};
