#pragma once
#include "General/WorkObjective.h"

namespace Korvani::General {

// "Have a boyfriend/girlfriend " (trailing space as the game writes it); "0/1" until met.
class RomanceWorkObjective : public WorkObjective {
  public:
    RomanceWorkObjective();
};

}  // namespace Korvani::General
