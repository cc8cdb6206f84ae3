/*
 * Answers road questions over a list of linked nodes: all segments, the one nearest to a point,
 * and the shortest route to a destination. Each public call first checks the whole list and turns
 * it into positions and index links, so a broken network throws before any searching. The work is
 * then done on indices, which are turned back into node references at the end. Nothing is kept
 * between calls, so changes to the nodes show in the next one.
 */
#include "City/RoadNetwork.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

#include "City/DijkstraNode.h"
#include "City/RoadNetworkError.h"
#include "General/GeneralUtils.h"

namespace Korvani::City {

namespace {

using General::GeneralUtils;

// The node array checked once and read by index: positions and links as indices.
class ResolvedNetwork {
  public:
    // Two passes, because a node may name a neighbour that comes later in the list; links can be
    // resolved only when every node has its index.
    explicit ResolvedNetwork(const RoadNetwork::Nodes& nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const RoadNode* node = nodes[i].Get();
            if (node == nullptr)
                throw RoadNetworkError("node " + std::to_string(i) + " is gone");
            if (!index_.emplace(node, i).second)
                throw RoadNetworkError("node " + std::to_string(i) + " is listed twice");
            positions_.push_back(node->ToVector2());
        }
        links_.resize(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            for (const Engine::Ref<RoadNode>& neighbour : nodes[i]->neighbours) {
                const std::size_t n = Find(neighbour);
                if (n == kNone)
                    throw RoadNetworkError("a neighbour of node " + std::to_string(i) +
                                           " is not a node of the network");
                if (n == i)
                    throw RoadNetworkError("node " + std::to_string(i) + " is its own neighbour");
                links_[i].push_back(n);
            }
        }
    }

    std::size_t Size() const { return positions_.size(); }
    Engine::Vec2 Position(std::size_t i) const { return positions_[i]; }
    const std::vector<std::size_t>& Links(std::size_t i) const { return links_[i]; }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The node's index, or kNone when it is not in the network (or gone).
    std::size_t Find(const Engine::Ref<RoadNode>& node) const {
        // A node that is gone yields null, and null was never put in the index, so it is simply
        // not found.
        const auto it = index_.find(node.Get());
        return it == index_.end() ? kNone : it->second;
    }
    std::size_t IndexOf(const Engine::Ref<RoadNode>& node, const char* what) const {
        const std::size_t i = Find(node);
        if (i == kNone)
            throw RoadNetworkError(std::string(what) + " is not a node of the network");
        return i;
    }

  private:
    std::unordered_map<const RoadNode*, std::size_t> index_;
    std::vector<Engine::Vec2> positions_;
    std::vector<std::vector<std::size_t>> links_;
};

// A stretch of road between two nodes, by index. The order of the two is the one in which the link
// was first met.
struct IndexSegment {
    std::size_t node1;
    std::size_t node2;
};

// Neighbours usually name each other, so a link is compared in both directions: with 0 linked to 1
// and 1 to 0, only {0, 1} is listed. A link given by one side alone still makes a segment.
std::vector<IndexSegment> AllSegments(const ResolvedNetwork& network) {
    std::vector<IndexSegment> segments;
    for (std::size_t n = 0; n < network.Size(); ++n) {
        for (const std::size_t m : network.Links(n)) {
            const bool listed =
                std::any_of(segments.begin(), segments.end(), [&](const IndexSegment& s) {
                    return (s.node1 == n && s.node2 == m) || (s.node1 == m && s.node2 == n);
                });
            if (!listed)
                segments.push_back({n, m});
        }
    }
    return segments;
}

// Where the point projects onto the segment's line, and whether that lies on the segment.
struct Projection {
    Engine::Vec2 point;
    bool onSegment = false;
};

Projection Project(const ResolvedNetwork& network, const IndexSegment& s, Engine::Vec2 point) {
    const Engine::Vec2 a = network.Position(s.node1);
    const Engine::Vec2 b = network.Position(s.node2);
    const Engine::Vec2 q = GeneralUtils::OrthoProjOnLine(point, GeneralUtils::GetLineFrom(a, b));
    return {q, GeneralUtils::PointIsOnSegment(q, a, b)};
}

// Picks the segment with the shortest perpendicular distance among those the point projects onto.
// On a tie the earlier one stays, and when the point projects onto none of them the result is the
// first segment.
IndexSegment NearestSegment(const ResolvedNetwork& network,
                            const std::vector<IndexSegment>& segments, Engine::Vec2 point) {
    if (segments.empty())
        throw RoadNetworkError("there is no road segment");
    IndexSegment best = segments.front();
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const Projection q = Project(network, segments[i], point);
        if (!q.onSegment)
            continue;
        const Projection r = Project(network, best, point);
        // The first segment became best without being tested, so any segment the point does
        // project onto replaces it if its own projection falls outside.
        if (!r.onSegment || Engine::Distance(q.point, point) < Engine::Distance(r.point, point))
            best = segments[i];
    }
    return best;
}

// The unvisited node with the smallest distance; the earliest one on a tie.
std::size_t ClosestUnvisited(const std::vector<std::size_t>& unvisited,
                             const std::vector<DijkstraNode>& records) {
    std::size_t candidate = unvisited.front();
    for (const std::size_t n : unvisited) {
        if (records[n].distToSource < records[candidate].distToSource)
            candidate = n;
    }
    return candidate;
}

// Settles every node (the search does not stop at a target): a linear scan is plenty for the
// size of a town, and nodes that cannot be reached stay at +infinity and change nothing.
std::vector<DijkstraNode> SearchFrom(const ResolvedNetwork& network, std::size_t source) {
    // Records start at infinity with an empty path. The path stays empty for the source and for
    // nodes that cannot be reached.
    std::vector<DijkstraNode> records(network.Size());
    records[source].distToSource = 0;
    std::vector<std::size_t> unvisited(network.Size());
    for (std::size_t i = 0; i < unvisited.size(); ++i)
        unvisited[i] = i;
    std::size_t current = source;
    for (;;) {
        // This reference stays valid because the records are never resized, and it never aliases
        // the neighbour's record because a node linked to itself was refused earlier.
        const DijkstraNode& here = records[current];
        for (const std::size_t n : network.Links(current)) {
            DijkstraNode& next = records[n];
            if (next.visited)
                continue;
            const float d = Engine::Distance(network.Position(current), network.Position(n)) +
                            here.distToSource;
            // With A-B 3, B-C 4 and A-C 10, C first gets 10 by way of A; once B is settled it gets
            // 7 and the path A, B. Links are followed only from the node that lists them.
            if (d < next.distToSource) {
                next.distToSource = d;
                next.pathToSource = here.pathToSource;
                next.pathToSource.push_back(current);
            }
        }
        records[current].visited = true;
        // Erasing keeps the rest in index order, which is what makes the lowest index win a tie.
        unvisited.erase(std::find(unvisited.begin(), unvisited.end(), current));
        if (unvisited.empty())
            return records;
        current = ClosestUnvisited(unvisited, records);
    }
}

}  // namespace

std::vector<RoadSegment> RoadNetwork::GetAllRoadSegments(const Nodes& nodes) {
    const ResolvedNetwork network(nodes);
    std::vector<RoadSegment> result;
    for (const IndexSegment& s : AllSegments(network))
        result.emplace_back(nodes[s.node1], nodes[s.node2]);
    return result;
}

RoadSegment RoadNetwork::GetNearestRoadSegment(const Nodes& nodes, Engine::Vec2 point) {
    const ResolvedNetwork network(nodes);
    const IndexSegment best = NearestSegment(network, AllSegments(network), point);
    return {nodes[best.node1], nodes[best.node2]};
}

// Finds the shortest path from the start segment's node1 to one end of the destination's segment,
// then extends it so that the route begins and ends with a whole segment.
std::vector<Engine::Ref<RoadNode>> RoadNetwork::GetItinerary(const Nodes& nodes,
                                                             const RoadSegment& startSegment,
                                                             Engine::Vec2 dest) {
    const ResolvedNetwork network(nodes);
    const IndexSegment destSeg = NearestSegment(network, AllSegments(network), dest);
    const std::size_t source = network.IndexOf(startSegment.node1, "the start segment's node1");
    const std::size_t startNode2 = network.IndexOf(startSegment.node2, "the start segment's node2");
    // The target is never the source, even when the destination lies on the start segment. So an
    // empty path below can only mean unreachable, and the finished path has at least two nodes,
    // which the look at its second entry relies on.
    const std::size_t target = destSeg.node1 != source ? destSeg.node1 : destSeg.node2;

    const std::vector<DijkstraNode> records = SearchFrom(network, source);
    if (records[target].pathToSource.empty())
        throw RoadNetworkError("node " + std::to_string(target) + " cannot be reached from node " +
                               std::to_string(source));
    std::vector<std::size_t> path = records[target].pathToSource;
    path.push_back(target);

    // Both ends of the start segment first, the one the car drives to first second.
    if (path[1] != startNode2)
        path.insert(path.begin(), startNode2);
    // Both ends of the destination segment last.
    const std::size_t other = target == destSeg.node1 ? destSeg.node2 : destSeg.node1;
    // If the path already came through the other end, adding it would send the car back. For a
    // destination on C-D with target C, the path A, B, C becomes A, B, C, D, while A, B, D, C
    // stays as it is.
    if (path[path.size() - 2] != other)
        path.push_back(other);

    std::vector<Engine::Ref<RoadNode>> itinerary;
    itinerary.reserve(path.size());
    for (const std::size_t n : path)
        itinerary.push_back(nodes[n]);
    return itinerary;
}

}  // namespace Korvani::City
