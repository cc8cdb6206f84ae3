#pragma once
#include <string>

#include "General/SaveFormatError.h"

namespace Korvani::HouseRepresentation {

// A house layout text that cannot be built: a field that is not a number, a missing floor field,
// an article or floor material id with no catalogue entry, a rotation other than the four
// quarter turns. Field() names the field ("field 3 (floor material of piece 3)"). A damaged
// saved layout is a damaged saved value, so the error is one (Key() "PlayerHouse" once known).
class HouseLayoutError : public General::SaveFormatError {
  public:
    HouseLayoutError(std::string field, std::string fault, std::string key = "");
    const std::string& Field() const { return field_; }
    const std::string& Fault() const { return fault_; }
    // The same error attributed to the store key the layout was read from.
    HouseLayoutError InKey(const std::string& key) const {
        return HouseLayoutError(field_, fault_, key);
    }

  private:
    std::string field_;
    std::string fault_;
};

}  // namespace Korvani::HouseRepresentation
