/*
 * Puts the type name into the message and keeps its own copy.
 */
#include "engine/MissingObjectError.h"

namespace Engine {

MissingObjectError::MissingObjectError(std::string_view typeName)
    : std::logic_error("the " + std::string(typeName) + " behind a reference no longer exists"),
      typeName_(typeName) {}

}  // namespace Engine
