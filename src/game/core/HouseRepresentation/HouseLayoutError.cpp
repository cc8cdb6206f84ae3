/*
 * Composes the message in the base class, which is initialised before the members, so field and
 * fault are still intact there and are moved from only afterwards.
 */
#include "HouseRepresentation/HouseLayoutError.h"

namespace Korvani::HouseRepresentation {

HouseLayoutError::HouseLayoutError(std::string field, std::string fault, std::string key)
    : General::SaveFormatError(std::move(key), "house layout " + field + ": " + fault),
      field_(std::move(field)),
      fault_(std::move(fault)) {}

}  // namespace Korvani::HouseRepresentation
