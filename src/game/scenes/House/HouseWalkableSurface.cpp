#include "House/HouseWalkableSurface.h"

#include "HouseRepresentation/HouseRepresenter.h"
#include "engine/MeshRenderer.h"

namespace Korvani::House {

Engine::NavBuildInput HouseWalkableSurface::Input(
    const HouseRepresentation::HouseRepresenter& house,
    const HouseSceneValues::AgentValues& agent) {
    Engine::NavBuildInput input;
    input.agentRadius = agent.radius;
    input.agentHeight = agent.height;
    for (std::size_t i = 0; i < house.FloorCount(); ++i) {
        input.floors.push_back(Engine::RenderedBounds(house.FloorPiece(i)));
    }
    for (const auto& wall : house.Walls().Children()) {
        input.obstacles.push_back(Engine::RenderedBounds(*wall));
    }
    for (const auto& article : house.houseArticles) {
        if (const Engine::GameObject* object = article->gameObject.Get()) {
            input.obstacles.push_back(Engine::RenderedBounds(*object));
        }
    }
    return input;
}

}  // namespace Korvani::House
