/*
 * Defines the one program-wide pointer to the published catalogue, null at start.
 */
#include "General/GameParams.h"

#include "General/GameParamsContainer.h"

namespace Korvani::General {

std::shared_ptr<GameParamsContainer> GameParams::gameParams;

}  // namespace Korvani::General
