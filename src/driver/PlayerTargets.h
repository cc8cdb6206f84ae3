#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {
class Random;
}

namespace Driver {

class DriverContext;

// What a player could press at this moment: the buttons that a press at their centre reaches, and
// the points of the screen that a tap carries to a tappable object of the world (a floor, a piece
// of furniture, a building, a townsperson). Both are found as the player finds them, on what is
// drawn: covered buttons, buttons outside their list's view and objects behind the interface or
// behind other objects do not count.
class PlayerTargets {
  public:
    struct Target {
        Engine::Vec2 point;  // screen pixels
        std::string name;    // the button's label or the object's name
    };

    static std::vector<Target> Buttons(DriverContext& context);
    // One point for each tappable object that a tap can reach: a point of its box drawn from
    // `random`, or its centre when `random` is null, or (when that point is hidden) its centre.
    static std::vector<Target> Objects(DriverContext& context, Engine::Random* random);
};

}  // namespace Driver
