#pragma once

#include "gdi/RowIterator.h"

/// The sample editor's photograph, painted on request: a mountain lake in the evening sun, behind a meadow. It has 24
/// bits a pixel and is the same every time. A wider shape shows more of the view. Raises CQException for a size that
/// no image can have.
CRowIterator MakeSamplePicture(int width, int height);
