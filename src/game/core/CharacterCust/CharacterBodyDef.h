#pragma once
#include "engine/Math.h"

namespace Korvani::CharacterCust {

// The body of a character model: proportions (1 is the reference figure) and body colours.
struct CharacterBodyDef {
    float height = 1;
    float shoulderWidth = 1;
    float hipWidth = 1;
    float headSize = 1;
    float build = 1;  // thickness of limbs and torso
    Engine::Color skin = Engine::Color::Rgb(232, 184, 146);
    Engine::Color eyes = Engine::Color::Rgb(74, 50, 34);
    Engine::Color brows = Engine::Color::Rgb(59, 36, 23);
    Engine::Color lips = Engine::Color::Rgb(194, 124, 110);
    Engine::Color under = Engine::Color::Rgb(58, 80, 107);  // underwear
};

}  // namespace Korvani::CharacterCust
