#pragma once
#include "engine/Math.h"

namespace Korvani::City {

// A straight move over the ground plane (world x, z) from `start` to `end`, made frame by frame:
// a leg of the car's drive or the player's walk. The mover goes on while it is nearer to the
// start than the end is, and is never snapped to the end: the frame that takes it as far as the
// end, or a little past it, is its last, so corners of a drive are not rounded.
class StraightMove {
  public:
    // A move this long or shorter is not made at all (the car stands where its leg starts).
    static constexpr float kShortMove = 0.1f;

    StraightMove(Engine::Vec2 start, Engine::Vec2 end) : start(start), end(end) {}

    Engine::Vec2 start;
    Engine::Vec2 end;

    Engine::Vec2 Direction() const { return end - start; }
    float Length() const { return Direction().Length(); }
    bool IsShort() const { return Length() <= kShortMove; }
    // Whether a mover at `position` has still some way to go.
    bool GoesOn(Engine::Vec2 position) const;
    // `position` moved `distance` further along the move's direction.
    Engine::Vec2 Advanced(Engine::Vec2 position, float distance) const;
    // The heading that faces along the move (HeadingOf its direction).
    float Heading() const { return HeadingOf(Direction()); }

    // Degrees about the vertical axis from world +z to `direction`: the angle between them,
    // positive when the direction's x is 0 or more, negative otherwise; 0 for no direction.
    // Engine::Quat::Yaw of it turns a model whose front is +z to face the direction.
    static float HeadingOf(Engine::Vec2 direction);
    // `v` of length 1, or the zero vector when it is 1e-5 long or shorter.
    static Engine::Vec2 NormalizedOrZero(Engine::Vec2 v);
};

}  // namespace Korvani::City
