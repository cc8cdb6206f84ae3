/*
 * Describes a built house to the navigation mesh and tells whether a walker's path stops too far
 * from its goal. The description is taken from the rendered bounds of the pieces, so it has to be
 * made anew when the articles change.
 */
#include "House/HouseWalkableSurface.h"

#include "engine/NavAgent.h"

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
        // An article without a live object has no bounds to give, so it blocks nothing.
        if (const Engine::GameObject* object = article->gameObject.Get()) {
            input.obstacles.push_back(Engine::RenderedBounds(*object));
        }
    }
    return input;
}

bool HouseWalkableSurface::PathEndsShortOf(const Engine::NavAgent& agent, Engine::Vec3 target) {
    const std::vector<Engine::Vec3> corners = agent.RemainingCorners();
    // Without corners there is no path end to measure, and the answer is false.
    if (corners.empty())
        return false;
    // Height is ignored. With the tolerance of 0.5, a path ending at z 3 reaches a target at z 3.4
    // but falls short of one at z 3.6, x being equal.
    const Engine::Vec3 end = corners.back();
    return Engine::Distance(Engine::Vec2{end.x, end.z}, Engine::Vec2{target.x, target.z}) >
           kReachTolerance;
}

}  // namespace Korvani::House
