/*
 * Prefixes the message with "road network: " before passing it to std::logic_error.
 */
#include "City/RoadNetworkError.h"

namespace Korvani::City {

RoadNetworkError::RoadNetworkError(const std::string& what)
    : std::logic_error("road network: " + what) {}

}  // namespace Korvani::City
