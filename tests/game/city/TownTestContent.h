#pragma once
// The town content for the tests: the shipped files, read once, and fixtures made from them or
// from scratch.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "City/RoadNetwork.h"
#include "City/TownContent.h"
#include "City/TownFiles.h"
#include "General/ContentPaths.h"
#include "General/ContentReader.h"
#include "General/GeneralUtils.h"

namespace CityTest {

inline const Korvani::City::TownContent& Town() {
    static const Korvani::City::TownContent town =
        Korvani::City::TownContent::Load(Korvani::General::ContentDir());
    return town;
}

inline Korvani::City::TownFiles ShippedFiles() {
    return Korvani::City::TownFiles::Open(Korvani::General::ContentDir());
}

// A file of the town replaced by a fixture text.
inline Korvani::General::ContentReader Fixture(const std::string& path,
                                               const nlohmann::json& root) {
    return Korvani::General::ContentReader::FromText(path, root.dump());
}

// An n x n grid of roads 30 apart from the origin: 2n(n-1) segments, nodes row by row.
inline nlohmann::json GridRoads(int n) {
    nlohmann::json nodes = nlohmann::json::array();
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            nlohmann::json links = nlohmann::json::array();
            const int i = z * n + x;
            if (x > 0)
                links.push_back(i - 1);
            if (x < n - 1)
                links.push_back(i + 1);
            if (z > 0)
                links.push_back(i - n);
            if (z < n - 1)
                links.push_back(i + n);
            nodes.push_back({{"position", {x * 30, z * 30}}, {"neighbours", links}});
        }
    }
    return {{"nodes", nodes}};
}

// The town's road nodes on detached objects, as the city scene makes them.
class TownNetwork {
  public:
    explicit TownNetwork(const Korvani::City::TownContent& town) {
        for (const auto& def : town.nodes) {
            objects_.push_back(Engine::GameObject::CreateDetached("Road node"));
            objects_.back()->transform.localPosition = {def.position.x, 0, def.position.y};
            nodes.push_back(
                Engine::RefTo(&objects_.back()->AddComponent<Korvani::City::RoadNode>()));
        }
        for (std::size_t i = 0; i < town.nodes.size(); ++i) {
            for (const std::size_t n : town.nodes[i].neighbours)
                nodes[i]->neighbours.push_back(nodes[n]);
        }
    }
    Korvani::City::RoadNetwork::Nodes nodes;

  private:
    std::vector<std::unique_ptr<Engine::GameObject>> objects_;
};

// How far the car drives from the building at `from` to the one at `to`: from the foot of `from`
// on its road, node to node, to the foot of `to` on the last road (the lanes left aside).
inline float TripLength(const Korvani::City::RoadNetwork::Nodes& nodes, Engine::Vec2 from,
                        Engine::Vec2 to) {
    using Korvani::General::GeneralUtils;
    const auto start = Korvani::City::RoadNetwork::GetNearestRoadSegment(nodes, from);
    const auto route = Korvani::City::RoadNetwork::GetItinerary(nodes, start, to);
    const auto foot = [](Engine::Vec2 p, Engine::Vec2 a, Engine::Vec2 b) {
        return GeneralUtils::OrthoProjOnLine(p, GeneralUtils::GetLineFrom(a, b));
    };
    float length = 0;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        Engine::Vec2 a = route[i]->ToVector2(), b = route[i + 1]->ToVector2();
        if (i == 0)
            a = foot(from, a, b);
        if (i + 2 == route.size())
            b = foot(to, route[i]->ToVector2(), b);
        length += Engine::Distance(a, b);
    }
    return length;
}

}  // namespace CityTest
