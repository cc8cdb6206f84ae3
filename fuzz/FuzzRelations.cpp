/*
 * Decodes the input as relations and checks their round trip, then puts them into the shared
 * GameData and runs the friendship and romance updates on them.
 */
#include "FuzzSupport.h"
#include "General/GeneralUtils.h"
#include "General/RomancePropositionRelation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KorvaniFuzz;
    const auto& c = Catalogue();
    const auto text = Text(data, size);
    CheckCanonical(
        text, [&](std::string_view t) { return G::SaveFormat::DecodeRelations(t, c); },
        [&](const std::vector<std::shared_ptr<G::Relation>>& r) {
            return G::SaveFormat::EncodeRelations(r, c);
        });
    // Whatever loads, the rules may then run on: texts, progressions and updates stay defined.
    try {
        G::GameData::relations = G::SaveFormat::DecodeRelations(text, c);
        // Reset so that house, statistics and goals reached under one input do not carry into the
        // next.
        G::GameData::playerHouse = c.GetPlayerInitialHouse();
        G::GameData::statistics = {};
        G::GameData::attainedGameObjectives.clear();
        // Starts between -101 and 101 from the input's length and changes after each relation:
        // length 0 gives -101, then 50 + 7 = 57, then -28 + 7 = -21.
        int factor = static_cast<int>(size % 203) - 101;
        for (const auto& relation : G::GameData::relations) {
            if (const auto* proposition = relation->Proposition()) {
                for (const auto& condition : proposition->objectives) {
                    condition.GetText();
                    condition.GetProgressionText();
                }
            }
            relation->UpdateFriendLevel(factor);
            relation->UpdateRomanceLevel(-factor);
            factor = -factor / 2 + 7;
        }
        G::GeneralUtils::GetNPartners();
        G::SaveFormat::EncodeRelations(G::GameData::relations, c);
    } catch (const G::SaveFormatError&) {
    }
    G::GameData::relations.clear();
    return 0;
}
