// Preparing the pictures of buttons and statics: loading, recolouring, masking and embossing.
#pragma once

#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"

#include <functional>

/// A palette bitmap of the resource chain whose black, white and button greys follow the system's button colours.
CBitmap LoadButtonBitmap(UINT id);

/// Copies the part of a bitmap that starts at `from`.
void DrawBitmapPart(CDC& dc, const CRect& to, HBITMAP bitmap, CPoint from = {});

/// A copy in which `recolour` has chosen each pixel's colour; empty on failure.
CBitmap RecolouredCopy(HBITMAP bitmap, const std::function<COLORREF(COLORREF)>& recolour);

/// The disabled form of a button's picture; empty on failure. Whatever differs from the top left pixel is ink. Only
/// its outline is kept: highlight on its lower right edge, shadow just outside its upper left one.
CBitmap EmbossedCopy(HBITMAP bitmap, const ColourLookup& colours);

/// Makes a monochrome mask white where the picture has the face or the highlight colour, and black elsewhere.
void MaskBackground(CDC& mask, CDC& picture, CSize size, const ColourLookup& colours);
