#pragma once
#include <cstdint>

#include "General/WorkObjective.h"

namespace Korvani::General {

// "Have at least n friend(s) of at least s star(s)"; progression "k/n" until met.
class FriendsWorkObjectve : public WorkObjective {
  public:
    FriendsWorkObjectve(std::int32_t nFriends, std::int32_t nStars);

    std::int32_t nFriends;
    std::int32_t nStars;
};

}  // namespace Korvani::General
