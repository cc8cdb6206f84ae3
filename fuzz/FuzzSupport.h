#pragma once
// Shared by the fuzz targets: the catalogue (read once from content/) and the checks that every
// decoder must pass: a text it accepts writes back to a text that reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "General/ContentPaths.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/ObjectiveWindowHost.h"
#include "General/SaveFormat.h"
#include "General/SaveFormatError.h"
#include "engine/Runtime.h"

namespace KorvaniFuzz {

namespace G = Korvani::General;

// A goal reached while the rules run is announced by the active scene's controller, and reaching
// one where no controller can show it is a programming error. This runtime's one scene has a
// "House Manager" that shows nothing, standing in for the house the rules normally run in.
class SilentGoalWindows {
  public:
    SilentGoalWindows() {
        runtime_.scenes.Register("Goals", [](Engine::Scene& scene) {
            scene.CreateObject("House Manager").AddComponent<Host>();
        });
        runtime_.scenes.LoadNow("Goals");
    }

  private:
    class Host : public Engine::ComponentOf<Host, G::ObjectiveWindowHost> {
      public:
        void ShowObjectiveAchieved(int) override {}
    };
    Engine::Runtime runtime_;
};

inline const G::GameParamsContainer& Catalogue() {
    static const SilentGoalWindows goalWindows;
    static const auto catalogue = [] {
        auto c = std::make_shared<G::GameParamsContainer>();
        c->Initialize(G::ContentDir());
        G::GameParams::gameParams = c;
        return c;
    }();
    return *catalogue;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// decode(text) -> value; encode(value) -> canonical; decode(canonical) must give canonical again.
template <class Decode, class Encode>
void CheckCanonical(std::string_view text, Decode decode, Encode encode) {
    std::string canonical;
    try {
        canonical = encode(decode(text));
    } catch (const G::SaveFormatError&) {
        return;  // rejected with the named error: fine
    }
    const std::string again = encode(decode(canonical));  // must not throw
    if (again != canonical) {
        std::abort();
    }
}

}  // namespace KorvaniFuzz
