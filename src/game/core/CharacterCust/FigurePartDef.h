#pragma once
#include <string>

#include "engine/MeshRenderer.h"

namespace Korvani::CharacterCust {

// One primitive of a figure as content describes it: the shape (in the space of its bone, for a
// body of height 1), the bone it moves with, and its colours by role ("skin", "primary", ...) or
// as "#RRGGBB".
struct FigurePartDef {
    Engine::MeshPart shape;  // shape, center, size, rotation, pattern, tiling (colours unresolved)
    std::string bone;
    std::string color;
    std::string color2;  // the pattern's second colour; empty: black
    std::string only;    // "male" / "female": a body part of that gender only; empty: always
};

}  // namespace Korvani::CharacterCust
