#pragma once
#include "HouseBuilding/HBCellMap.h"
#include "HouseBuilding/HBGrid.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Engine {
class Scene;
}

namespace Korvani::HouseBuilding {

// The footprint highlight under an article being placed or moved: a flat box the size of the
// footprint (GetPlacementPlaneSizeWorld), without collider, made of one tile per cell so that each
// cell shows whether it is free, taken by another article or off the floor. Nothing is refused
// for it; it only tells the player.
class HBFootprintHighlight {
  public:
    struct Colours {
        Engine::Color free;
        Engine::Color taken;
        Engine::Color offFloor;
    };

    // A new root object "Placement plane" for unrotated bounds of that size, in the free colour.
    static Engine::GameObject& Create(Engine::Scene& scene, const HBGrid& grid,
                                      Engine::Vec3 boundsSize, Engine::Color free);
    // Colours every tile by the state of the cell under its centre, where the plane now stands.
    static void Colour(Engine::GameObject& plane, const HBGrid& grid, const HBCellMap& cells,
                       const Colours& colours);

  private:
    // Tiles leave a thin seam between cells, so that the footprint reads cell by cell.
    static constexpr float kTileFill = 0.9f;
};

}  // namespace Korvani::HouseBuilding
