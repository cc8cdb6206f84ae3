/*
 * Builds the exception's message, naming the store key only when there is one; the base copies
 * both strings before the members move them.
 */
#include "General/SaveFormatError.h"

namespace Korvani::General {

SaveFormatError::SaveFormatError(std::string key, std::string detail)
    : std::runtime_error(key.empty() ? "malformed saved value: " + detail
                                     : "malformed saved value \"" + key + "\": " + detail),
      key_(std::move(key)),
      detail_(std::move(detail)) {}

}  // namespace Korvani::General
