#pragma once
#include <array>

#include "engine/Math.h"

namespace Korvani::City {

// The ground a building's lot covers: a rectangle of the ground plane (world x, z) turned by a
// heading, as the model's footprint turns with the building. With it the town is checked to keep
// its lots off the streets and off each other.
class TownFootprint {
  public:
    // halfSize: half the model's extent along its own x and z; yaw in degrees about the vertical.
    TownFootprint(Engine::Vec2 center, Engine::Vec2 halfSize, float yawDegrees);

    std::array<Engine::Vec2, 4> Corners() const;
    bool Contains(Engine::Vec2 point) const;
    // Shortest distance from the rectangle to the segment a-b; 0 when they touch or cross.
    float DistanceToSegment(Engine::Vec2 a, Engine::Vec2 b) const;
    // Whether the segment a-b passes at least `clearance` away (a far segment costs little).
    bool Clears(Engine::Vec2 a, Engine::Vec2 b, float clearance) const;
    // Shortest distance from the point to the segment a-b.
    static float PointToSegment(Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b);
    // Whether the two rectangles share more than an edge (by more than `margin`).
    bool Overlaps(const TownFootprint& other, float margin = 0.01f) const;

  private:
    Engine::Vec2 center_;
    Engine::Vec2 half_;
    Engine::Vec2 axisX_;  // the model's x and z axes on the ground
    Engine::Vec2 axisZ_;
};

}  // namespace Korvani::City
