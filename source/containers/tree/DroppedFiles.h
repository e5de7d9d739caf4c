// The file names of a drop, read from a block that another program made.
#pragma once

#include "frame/Api.h"
#include "framework/String.h"

#include <optional>
#include <span>
#include <vector>

/// The names of a DROPFILES block (the CF_HDROP format), in order: wide or ANSI as its header says, each ended by
/// a NUL, the list ended by an empty name. Nothing past the block's end is read: a list that reaches the end without
/// its empty name ends there, and a name cut short by the end is left out. Nothing when the block is too short for
/// its header or the list does not start inside it.
std::optional<std::vector<CString>> ReadDroppedFiles(std::span<const BYTE> block);
