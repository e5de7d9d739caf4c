// Every painter of the library.
#pragma once

#include "numedit/painters/QneBarPainters.h"
#include "numedit/painters/QneBitmapPainters.h"
#include "numedit/painters/QneGradientPainters.h"
