/*
 * Reads the input as the saved event list, checks its round trip through the encoder, then queries
 * each decoded event and its steps.
 */
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KorvaniFuzz;
    const auto& c = Catalogue();
    const auto text = Text(data, size);
    CheckCanonical(
        text, [&](std::string_view t) { return G::SaveFormat::DecodeEvents(t, c); },
        [&](const std::vector<std::shared_ptr<G::KVEvent>>& e) {
            return G::SaveFormat::EncodeEvents(e, c);
        });
    try {
        for (const auto& event : G::SaveFormat::DecodeEvents(text, c)) {
            // Steps count from 1 and GetNSteps is included, so an event of 3 steps is asked for 1,
            // 2 and 3.
            for (int step = 1; step <= event->GetNSteps(); ++step) {
                event->GetInstruction(step);
                event->GetStepDuration(step);
            }
            event->GetEndDate();
            event->GetTitle();
            event->GetDescription();
            event->TimeEvtPassed();
        }
    } catch (const G::SaveFormatError&) {
    }
    return 0;
}
