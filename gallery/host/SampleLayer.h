#pragma once

#include "gdi/RowIterator.h"

/// The sample picture with an alpha channel, fading out towards the ellipse that fits it.
CRowIterator MakeSampleLayer(CSize size);
