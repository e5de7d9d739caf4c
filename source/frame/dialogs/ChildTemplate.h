#pragma once

#include "framework/DialogTemplate.h"

/// A copy of a dialog's template, classic or extended, for a hidden child without frame or caption that the Tab key
/// passes through. It begins near `position`, in the parent's pixels, and keeps its size.
CDialogTemplate MakeChildTemplate(const DLGTEMPLATE* source, CPoint position);
