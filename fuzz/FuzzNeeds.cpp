/*
 * Decodes the input as the fundamental levels, which need no catalogue, and checks that their
 * encoded text re-encodes unchanged.
 */
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KorvaniFuzz;
    CheckCanonical(
        Text(data, size),
        [](std::string_view t) { return G::SaveFormat::DecodeFundamentalLevels(t); },
        [](const G::FundamentalLevels& l) { return G::SaveFormat::EncodeFundamentalLevels(l); });
    return 0;
}
