/*
 * Decodes the input as the player's look and checks that what ToString writes decodes and writes
 * back the same.
 */
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KorvaniFuzz;
    const auto& c = Catalogue();
    CheckCanonical(
        Text(data, size),
        [&](std::string_view t) { return G::SaveFormat::DecodePlayerCharacter(t, c); },
        [](const Korvani::CharacterCust::CharacterCustData& l) { return l.ToString(); });
    return 0;
}
