/*
 * Joins file, entry and fault into the text of what(), dropping an empty entry together with its
 * colon.
 */
#include "General/ContentError.h"

namespace Korvani::General {

// The base is initialised before the members, so the text is complete before file and entry are
// moved from.
ContentError::ContentError(std::string file, std::string entry, const std::string& what)
    : std::runtime_error(file + (entry.empty() ? std::string() : ": " + entry) + ": " + what),
      file_(std::move(file)),
      entry_(std::move(entry)) {}

}  // namespace Korvani::General
