/*
 * Turns an exception into a sentence for the player and a separate line on stderr. Reason chooses
 * the wording from the exception's dynamic type and Sentence wraps it, while the what() text goes
 * only to LogDetails.
 */
#include "General/ProblemReport.h"

#include <algorithm>
#include <cstdio>

#include "General/ContentError.h"
#include "engine/KeyValueStore.h"

namespace Korvani::General {

namespace {

std::string StoreReason(Engine::StoreFault fault) {
    switch (fault) {
        case Engine::StoreFault::Damaged:
            return "the saved game file is damaged";
        case Engine::StoreFault::Busy:
            return "another program is using the saved game";
        case Engine::StoreFault::Full:
            return "the disk is full";
        case Engine::StoreFault::ReadOnly:
            return "the saved game's folder cannot be written to";
        case Engine::StoreFault::InUse:
            return "the game is already running with this saved game";
        case Engine::StoreFault::Other:
            // Leaves the switch for the general wording below.
            break;
    }
    return "the saved game file could not be used";
}

}  // namespace

std::string ProblemReport::Reason(const std::exception& error) {
    // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, so the next
    // type can be tried.
    if (const auto* store = dynamic_cast<const Engine::StoreError*>(&error))
        return StoreReason(store->Fault());
    if (dynamic_cast<const ContentError*>(&error) != nullptr)
        return "some of the game's files are damaged or missing";
    // Empty means no known reason, and Sentence then omits the colon.
    return {};
}

std::string ProblemReport::Sentence(const std::string& failed, const std::exception& error) {
    const std::string reason = Reason(error);
    // "Saving failed" with a Full fault becomes "Saving failed: the disk is full."
    return failed + (reason.empty() ? "" : ": " + reason) + ".";
}

void ProblemReport::LogDetails(const std::string& context, const std::exception& error) {
    std::string details = error.what();
    // Keeps each report on a single line of the log.
    std::replace(details.begin(), details.end(), '\n', ' ');
    std::fprintf(stderr, "korvani-life: %s: %s\n", context.c_str(), details.c_str());
}

}  // namespace Korvani::General
