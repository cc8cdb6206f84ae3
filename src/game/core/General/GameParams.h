#pragma once
#include <memory>

namespace Korvani::General {

class GameParamsContainer;

// The published catalogue. Null until the main menu publishes one; game scenes that find it null
// open the main menu instead.
struct GameParams {
    static std::shared_ptr<GameParamsContainer> gameParams;
};

}  // namespace Korvani::General
