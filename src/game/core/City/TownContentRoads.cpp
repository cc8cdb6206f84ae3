// content/town/roads.json: the road nodes in the town's order and their links.
#include <algorithm>
#include <cmath>
#include <utility>

#include "City/TownContent.h"

namespace Korvani::City {

using General::ContentReader;
using json = nlohmann::json;

namespace {

constexpr float kMinRoadLength = 1;  // a shorter road has no direction worth driving

std::string NodeEntry(std::size_t i) {
    return ContentReader::Entry("nodes", i);
}

// Leaves out links that lead to a lower index, so it is complete only once ReadRoads has checked
// that each link is listed at both ends.
std::vector<std::pair<std::size_t, std::size_t>> Segments(const std::vector<TownRoadNode>& nodes) {
    std::vector<std::pair<std::size_t, std::size_t>> segments;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const std::size_t n : nodes[i].neighbours) {
            if (i < n)  // links go both ways, so each road once
                segments.emplace_back(i, n);
        }
    }
    return segments;
}

// The sign tells on which side of a the vector b points; zero means they are parallel.
float Cross(Engine::Vec2 a, Engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether a-b and c-d cross at a point inside both (roads that meet at a node share it).
bool Cross(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Vec2 d) {
    // Each pair tells on which sides of one road the ends of the other lie, and opposite signs
    // give a negative product. For (0,0)-(4,4) and (0,4)-(4,0) the values are 16, -16, -16 and 16,
    // so they cross. An end that lies exactly on the other line gives zero and does not count.
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

std::size_t ReadNeighbour(const ContentReader& file, const json& value, const std::string& entry,
                          std::size_t self, std::size_t count) {
    // The type is tested first, because get would throw on a string. The range is compared as
    // signed numbers, since -1 converted to size_t would turn into a huge index.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() >= static_cast<std::int64_t>(count)) {
        file.Fail(entry, "must be the index of a node, 0 to " + std::to_string(count - 1) +
                             ", got " + value.dump());
    }
    const auto n = value.get<std::size_t>();
    if (n == self)
        file.Fail(entry, "a node cannot be its own neighbour");
    return n;
}

}  // namespace

// Reads the nodes and then checks the network as a whole, each check resting on the ones before
// it. ReadScene must have run, because CheckInside needs the town's bounds.
void TownContent::ReadRoads(const ContentReader& file) {
    const json& list = file.Array(file.Root(), "nodes", "");
    if (list.size() < 2)
        file.Fail("nodes", "the town needs road nodes joined by roads");
    // A link may point to a node further down the list, so its index is checked against the size
    // of the list and not against what has been read so far.
    nodes.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = NodeEntry(i);
        nodes[i].position = file.Vec2(list[i], "position", entry, 1e5f);
        CheckInside(file, entry + ".position", nodes[i].position);
        const json& links = file.Array(list[i], "neighbours", entry);
        if (links.empty())
            file.Fail(entry + ".neighbours", "a node must be joined to at least one other");
        for (std::size_t k = 0; k < links.size(); ++k) {
            const std::string at = ContentReader::Entry(entry + ".neighbours", k);
            const std::size_t n = ReadNeighbour(file, links[k], at, i, list.size());
            auto& mine = nodes[i].neighbours;
            if (std::find(mine.begin(), mine.end(), n) != mine.end())
                file.Fail(at, "node " + std::to_string(n) + " is listed twice");
            mine.push_back(n);
        }
        // Comparing only with earlier nodes covers each pair once, as those positions are already
        // read. It also rules out roads of zero length, whether or not the two nodes are linked.
        for (std::size_t j = 0; j < i; ++j) {
            if (Engine::Distance(nodes[i].position, nodes[j].position) < kMinRoadLength)
                file.Fail(entry + ".position", "stands on node " + std::to_string(j));
        }
    }
    // Links both ways: the search follows them as listed, and a road is driven in both directions.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const std::size_t n : nodes[i].neighbours) {
            const auto& back = nodes[n].neighbours;
            // If node 2 lists 5 but 5 does not list 2, the error is reported at node 5, where the
            // entry has to be added.
            if (std::find(back.begin(), back.end(), i) == back.end()) {
                file.Fail(NodeEntry(n) + ".neighbours", "must list node " + std::to_string(i) +
                                                            " back (node " + std::to_string(i) +
                                                            " lists it)");
            }
        }
    }
    // Safe to build only after the check above, since a link listed just at its higher end would
    // be dropped here.
    const auto segments = Segments(nodes);
    if (segments.size() < kMinSegments) {
        file.Fail("nodes", "make " + std::to_string(segments.size()) +
                               " road segments; the town needs at least " +
                               std::to_string(kMinSegments));
    }
    // Connected: every trip has an itinerary.
    std::vector<bool> reached(nodes.size(), false);
    // Starting from node 0 is enough: links go both ways, so if node 0 reaches every node, any
    // node reaches any other through it.
    std::vector<std::size_t> frontier{0};
    reached[0] = true;
    while (!frontier.empty()) {
        const std::size_t n = frontier.back();
        frontier.pop_back();
        for (const std::size_t m : nodes[n].neighbours) {
            if (!reached[m]) {
                // Marked when pushed and not when popped, so a node enters the frontier once and
                // the loop ends even where roads form rings.
                reached[m] = true;
                frontier.push_back(m);
            }
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!reached[i])
            file.Fail(NodeEntry(i), "cannot be reached by road from node 0");
    }
    // Roads meet at nodes only: the car turns where roads meet, and a crossing is drawn there.
    for (std::size_t s = 0; s < segments.size(); ++s) {
        const auto [a, b] = segments[s];
        for (std::size_t t = s + 1; t < segments.size(); ++t) {
            const auto [c, d] = segments[t];
            // Roads with a common node meet there by design. For roads 0-1 and 1-2 the shared node
            // 1 skips the test.
            if (a == c || a == d || b == c || b == d)
                continue;
            if (Cross(nodes[a].position, nodes[b].position, nodes[c].position, nodes[d].position)) {
                file.Fail(NodeEntry(a) + ".neighbours",
                          "the road to node " + std::to_string(b) + " crosses the road from node " +
                              std::to_string(c) + " to node " + std::to_string(d) +
                              " where no node joins them");
            }
        }
    }
}

}  // namespace Korvani::City
