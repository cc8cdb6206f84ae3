/*
 * Stores one placed article, moving its arguments into the fields; the rotation text is not
 * checked here, so callers must pass a valid one.
 */
#include "HouseRepresentation/HouseArticle.h"

namespace Korvani::HouseRepresentation {

HouseArticle::HouseArticle(Engine::ObjectRef gameObject_, General::Vector2Int position_,
                           std::string rotation_, std::string details_, std::int32_t id_)
    : gameObject(std::move(gameObject_)),
      position(position_),
      rotation(std::move(rotation_)),
      details(std::move(details_)),
      id(id_) {}

}  // namespace Korvani::HouseRepresentation
