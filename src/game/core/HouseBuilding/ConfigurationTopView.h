#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PictureLibrary.h"

namespace Korvani::HouseBuilding {

// The pictures of the improvement menu: each house configuration seen from straight above, its
// floor pieces and walls as they are built, the pieces it adds to the configuration before it
// drawn in the accent colour so the player sees what an improvement brings.
class ConfigurationTopView {
  public:
    // Picture id of configuration `conf` (1-based) in Engine::PictureLibrary::Shared().
    static std::string PictureId(std::int32_t conf) {
        return "house:configuration:" + std::to_string(conf);
    }

    // The picture of configurations[index]; the first `keptFloors` floor pieces are the previous
    // configuration's.
    static Engine::Picture Of(const Engine::GameObject& configuration, std::size_t keptFloors);
    // Registers one picture per configuration, in order.
    static void RegisterAll(
        const std::vector<std::shared_ptr<const Engine::GameObject>>& configurations);
};

}  // namespace Korvani::HouseBuilding
