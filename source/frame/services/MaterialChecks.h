// Questions about a repository that may describe a material. Each answers false for a null repository.
#pragma once

#include "frame/Api.h"
#include "host/Parameters.h"

VELA_CONTROLS_API bool IsMaterial(IParameterRepository* repository);
/// Whether a component holds its pattern itself instead of naming one. A failure of the host raises CQException.
VELA_CONTROLS_API bool HasImmediatePattern(IParameterRepository* repository);
VELA_CONTROLS_API bool MaterialWithImmediatePattern(IParameterRepository* repository);
