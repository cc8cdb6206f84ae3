/*
 * Decodes the input as a list of game objectives and checks that an accepted list encodes to a
 * text that re-encodes unchanged.
 */
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KorvaniFuzz;
    const auto& c = Catalogue();
    CheckCanonical(
        Text(data, size),
        [&](std::string_view t) { return G::SaveFormat::DecodeGameObjectives(t, c); },
        [&](const std::vector<std::shared_ptr<const G::GameObjective>>& g) {
            return G::SaveFormat::EncodeGameObjectives(g, c);
        });
    return 0;
}
