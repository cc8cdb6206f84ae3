/*
 * Decodes the input as an inventory against the catalogue and checks that its encoded form
 * re-encodes unchanged; encoding needs no catalogue.
 */
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KorvaniFuzz;
    const auto& c = Catalogue();
    CheckCanonical(
        Text(data, size), [&](std::string_view t) { return G::SaveFormat::DecodeInventory(t, c); },
        [](const G::Inventory& i) { return G::SaveFormat::EncodeInventory(i); });
    return 0;
}
