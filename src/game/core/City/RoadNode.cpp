/*
 * Flattens a node's place to the ground plane, world z becoming y, and remaps its neighbour links.
 */
#include "City/RoadNode.h"

namespace Korvani::City {

Engine::Vec2 RoadNode::ToVector2() const {
    const Engine::Vec3 p = transform().Position();
    return {p.x, p.z};
}

void RoadNode::RemapRefs(const Engine::RefMap& map) {
    for (Engine::Ref<RoadNode>& neighbour : neighbours)
        map.Remap(neighbour);
}

}  // namespace Korvani::City
