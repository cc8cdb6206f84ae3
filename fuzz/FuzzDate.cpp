/*
 * Reads the input as a saved date, checks that an accepted one survives writing and rereading,
 * then runs date arithmetic on it.
 */
#include "FuzzSupport.h"
#include "General/GeneralUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KorvaniFuzz;
    const auto text = Text(data, size);
    CheckCanonical(
        text, [](std::string_view t) { return G::KVDate(t); },
        [](const G::KVDate& d) { return d.ToSavedString(); });
    // CheckCanonical keeps its parsed value to itself, so the date is parsed again here.
    try {
        const G::KVDate date(text);
        // arithmetic on any date that loads stays defined
        const auto later = G::GeneralUtils::AddMinToDate(date, 2147483647);
        G::GeneralUtils::GetDateDiff(date, later);
        G::GeneralUtils::MinToNextDay(date);
        date.TimeToString();
    } catch (const G::SaveFormatError&) {
    }
    return 0;
}
