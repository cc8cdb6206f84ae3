#pragma once
#include <cstddef>
#include <limits>
#include <vector>

namespace Korvani::City {

// What one itinerary search knows of one road node; lives for that search only.
struct DijkstraNode {
    // Length of the best path found so far from the source; +infinity while there is none.
    float distToSource = std::numeric_limits<float>::infinity();
    // The nodes of that path (indices into the node array), from the source up to but not
    // including this node.
    std::vector<std::size_t> pathToSource;
    bool visited = false;  // settled
};

}  // namespace Korvani::City
