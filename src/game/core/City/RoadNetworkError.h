#pragma once
#include <stdexcept>
#include <string>

namespace Korvani::City {

// A road network that cannot answer: no segment at all, a node that is gone or linked to a node
// outside the network, or a destination that cannot be reached from the start. The town content
// is checked to be free of these, so meeting one is a programming error.
class RoadNetworkError : public std::logic_error {
  public:
    explicit RoadNetworkError(const std::string& what);
};

}  // namespace Korvani::City
