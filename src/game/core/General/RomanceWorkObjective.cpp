/*
 * Fills in the two text callbacks; progress asks GeneralUtils for the partner count whenever
 * called, so it follows the current game.
 */
#include "General/RomanceWorkObjective.h"

#include "General/GeneralUtils.h"

namespace Korvani::General {

RomanceWorkObjective::RomanceWorkObjective() {
    getText = [] { return std::string("Have a boyfriend/girlfriend "); };
    getProgressionText = []() -> std::string {
        return GeneralUtils::GetNPartners() >= 1 ? std::string() : std::string("0/1");
    };
}

}  // namespace Korvani::General
