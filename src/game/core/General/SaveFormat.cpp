/*
 * Translates a game between the key-value store, a SavedGame of raw strings and numbers, and a
 * GameState whose objects point into the catalogue. Read and Write move the raw values; Decode
 * turns them into a state, one decoder per value, and then checks events against relations. The
 * Encode functions are the inverses and must keep the same separators and field order. Catalogue
 * objects are saved as indexes, so reordering a catalogue list changes what existing saves mean.
 * Bad saved data raises SaveFormatError, while a state that cannot be written raises
 * std::logic_error.
 */
#include "General/SaveFormat.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "General/GameParamsContainer.h"
#include "General/RomancePropositionRelation.h"
#include "General/RomanceStandardRelation.h"
#include "General/SaveFormatError.h"
#include "General/SaveText.h"
#include "engine/KeyValueStore.h"

namespace Korvani::General {

namespace {

using NPCList = std::vector<std::shared_ptr<const NPC>>;

// Decoders below do not know which key their text came from, so the key is left empty here and
// ForKey supplies it on the way out.
[[noreturn]] void Malformed(const std::string& detail) {
    throw SaveFormatError("", detail);
}

// Runs a decoder for one entry of a list and prefixes its complaint with the entry.
template <class F>
auto InEntry(std::size_t index, std::string_view entry, F&& decode) {
    try {
        return decode();
    } catch (const SaveFormatError& e) {
        // Entries are counted from 1 in messages, so index 0 is reported as "entry 1". Only the
        // inner detail is carried over, because the key is still added further out.
        Malformed("entry " + std::to_string(index + 1) + " " + SaveText::Quote(entry) + ": " +
                  e.Detail());
    }
}

// "empty" or the pieces of a non-empty list; never an empty piece list.
std::vector<std::string_view> ListPieces(std::string_view text, char separator) {
    if (text == SaveFormat::kEmpty) {
        return {};
    }
    // An empty string is treated as damage rather than as an empty list, which keeps a lost value
    // from loading silently as "nothing owned" or "nobody known".
    if (text.empty()) {
        Malformed("is empty: an empty list is written \"empty\"");
    }
    return SaveText::Split(text, separator);
}

std::string Join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += pieces[i];
    }
    return text;
}

// Writes the word that ListPieces expects for an empty list; a bare Join would give an empty
// string, which ListPieces rejects.
std::string ListText(const std::vector<std::string>& pieces, char separator) {
    return pieces.empty() ? std::string(SaveFormat::kEmpty) : Join(pieces, separator);
}

std::shared_ptr<const NPC> NPCAt(std::string_view text, const GameParamsContainer& catalogue) {
    // The highest valid index; with an empty catalogue this is -1, and the range 0 to -1 admits no
    // index at all.
    const int last = static_cast<int>(catalogue.NPCs.size()) - 1;
    return catalogue
        .NPCs[static_cast<std::size_t>(SaveText::ParseIntIn(text, 0, last, "townsperson index"))];
}

std::string NPCIndexText(const std::shared_ptr<const NPC>& npc,
                         const GameParamsContainer& catalogue) {
    // The lookup is by address, so the townsperson must be the catalogue's own object; an equal
    // copy made elsewhere would not be found.
    const int index = catalogue.IndexOf(npc.get());
    if (index < 0) {
        throw std::logic_error("cannot save: a townsperson (" +
                               (npc ? npc->name : std::string("null")) +
                               ") is not in the catalogue");
    }
    return std::to_string(index);
}

// A list of townspeople, each at most once.
NPCList DecodeNPCList(std::string_view text, char separator, const GameParamsContainer& catalogue,
                      std::string_view what) {
    NPCList people;
    std::set<const NPC*> seen;
    for (const auto piece : ListPieces(text, separator)) {
        auto npc = NPCAt(piece, catalogue);
        // The set holds addresses of catalogue objects, so two spellings that parse to the same
        // index are still caught as one person.
        if (!seen.insert(npc.get()).second) {
            Malformed(std::string(what) + ": townsperson " + std::string(piece) +
                      " is listed twice");
        }
        people.push_back(std::move(npc));
    }
    return people;
}

std::string EncodeNPCList(const NPCList& people, char separator,
                          const GameParamsContainer& catalogue) {
    std::vector<std::string> pieces;
    pieces.reserve(people.size());
    for (const auto& npc : people) {
        pieces.push_back(NPCIndexText(npc, catalogue));
    }
    return ListText(pieces, separator);
}

// --- relations ---

std::string EncodeRomance(const RomanceRelation& romance, const GameParamsContainer& catalogue) {
    if (const auto* standard = dynamic_cast<const RomanceStandardRelation*>(&romance)) {
        // Only the level is written for a romance without partnership, for example "not
        // together!40"; a date held by such a state would not survive saving.
        if (!standard->together) {
            std::string text = "not together!";
            text += std::to_string(standard->romanceLevel);
            return text;
        }
        // The partner form has a mandatory date as its third piece, and DecodeRomance refuses a
        // partner romance without it, so saving stops here instead of producing an entry that
        // cannot be loaded.
        if (!standard->dateLastUpdate) {
            throw std::logic_error("cannot save: a partner relation has no date of last update");
        }
        return "together!" + std::to_string(standard->romanceLevel) + "!" +
               standard->dateLastUpdate->ToSavedString();
    }
    const auto* proposition = dynamic_cast<const RomancePropositionRelation*>(&romance);
    if (!proposition) {
        throw std::logic_error("cannot save: unknown kind of romance state");
    }
    std::string text = "proposition";
    for (const auto& condition : proposition->objectives) {
        const int index = catalogue.IndexOf(condition.objective.get());
        if (index < 0) {
            throw std::logic_error("cannot save: a romance condition is not in the catalogue");
        }
        // A condition at index 4 with parameters 2 and 10 becomes "!4&2&10", and one at index 7
        // without parameters becomes "!7&no params". Parameter texts must therefore not contain
        // "&", "!", "_" or ";", since each of these separates something at this level or further
        // out.
        const auto params = condition.objective->getStrFromParams(condition.parameters);
        text += '!';
        text += std::to_string(index);
        text += '&';
        text += params.empty() ? std::string("no params") : Join(params, '&');
    }
    return text;
}

RomanceParametrizedObjective DecodeCondition(std::string_view text,
                                             const GameParamsContainer& catalogue) {
    const auto pieces = SaveText::Split(text, '&');
    if (pieces.size() < 2) {
        Malformed("romance condition " + SaveText::Quote(text) +
                  ": expected an index, \"&\" and parameters");
    }
    const int last = static_cast<int>(catalogue.romanceObjectives.size()) - 1;
    const auto index = SaveText::ParseIntIn(pieces[0], 0, last, "romance condition index");
    RomanceParametrizedObjective condition;
    condition.objective = catalogue.romanceObjectives[static_cast<std::size_t>(index)];
    std::vector<std::string> params;
    // "no params" stands for an empty list only when it is the sole piece after the index. In
    // every other case all pieces after the index go to the condition as they are, and the
    // condition judges their count and values.
    if (!(pieces.size() == 2 && pieces[1] == "no params")) {
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            params.emplace_back(pieces[i]);
        }
    }
    // The condition's own parser reports what is wrong with its parameters but not which condition
    // it was, so the text is added here.
    try {
        condition.parameters = condition.objective->getParamsFromStr(params);
    } catch (const SaveFormatError& e) {
        Malformed("romance condition " + SaveText::Quote(text) + ": " + e.Detail());
    }
    return condition;
}

std::unique_ptr<RomanceRelation> DecodeRomance(std::string_view text,
                                               const GameParamsContainer& catalogue) {
    // By now the outer separators are gone: ";" between relations and "_" between the fields of
    // one. "!" splits the romance itself, and "&" is left for DecodeCondition.
    const auto pieces = SaveText::Split(text, '!');
    const auto level = [&](std::string_view piece) {
        return SaveText::ParseIntIn(piece, 0, Relation::kMaxLevel, "romance level");
    };
    if (pieces[0] == "proposition") {
        // One word plus three conditions makes four pieces. Checking here reports a wrong count as
        // damaged save data; otherwise the RomancePropositionRelation constructor would throw
        // std::invalid_argument, which InEntry and ForKey do not catch.
        if (pieces.size() != 1 + RomancePropositionRelation::kNObjectives) {
            Malformed("a proposition needs exactly 3 conditions, has " +
                      std::to_string(pieces.size() - 1));
        }
        std::vector<RomanceParametrizedObjective> conditions;
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            auto condition = DecodeCondition(pieces[i], catalogue);
            for (const auto& earlier : conditions) {
                // Compares only the objective, not the parameters, so the same condition with two
                // different sets of numbers is refused as well.
                if (earlier.objective == condition.objective) {
                    Malformed("a proposition names the same condition twice");
                }
            }
            conditions.push_back(std::move(condition));
        }
        return std::make_unique<RomancePropositionRelation>(std::move(conditions));
    }
    if (pieces[0] == "together") {
        // A partner romance has exactly a word, a level and a date, as in "together!50!" followed
        // by the date; the date may not be left out.
        if (pieces.size() != 3) {
            Malformed("a partner romance is \"together!level!date\"");
        }
        const auto romanceLevel = level(pieces[1]);
        return std::make_unique<RomanceStandardRelation>(true, romanceLevel, KVDate(pieces[2]));
    }
    // Any other first piece is read as a romance that is not a partnership ("not together" is
    // the word the game writes); only its level counts.
    if (pieces.size() < 2) {
        Malformed("a romance that is not a partnership is \"not together!level\"");
    }
    return std::make_unique<RomanceStandardRelation>(false, level(pieces[1]), std::nullopt);
}

}  // namespace

// --- store <-> SavedGame ---

SavedGame SaveFormat::Read(const Engine::KeyValueStore& store) {
    const auto text = [&](const char* key) {
        // The key is known at this point, so the error carries it directly and needs no ForKey.
        if (!store.HasKey(key)) {
            throw SaveFormatError(key, "is missing from the store");
        }
        return store.GetString(key);
    };
    const auto number = [&](const char* key) {
        if (!store.HasKey(key)) {
            throw SaveFormatError(key, "is missing from the store");
        }
        return store.GetInt(key);
    };
    SavedGame saved;
    // Values are only fetched here, not interpreted; the one failure raised by this function
    // itself is an absent key. All twelve keys are required, so a key added to SavedGame makes
    // older saves unreadable unless it is treated differently.
    saved.playerHouse = text(SavedGame::kPlayerHouse);
    saved.money = number(SavedGame::kMoney);
    saved.fundamentalLevels = text(SavedGame::kFundamentalLevels);
    saved.inventory = text(SavedGame::kInventory);
    saved.playerCharacter = text(SavedGame::kPlayerCharacter);
    saved.relations = text(SavedGame::kRelations);
    saved.statistics = text(SavedGame::kStatistics);
    saved.date = text(SavedGame::kDate);
    saved.events = text(SavedGame::kEvents);
    saved.currentJob = number(SavedGame::kCurrentJob);
    saved.gameObjectivesAttained = text(SavedGame::kGameObjectivesAttained);
    saved.currentCar = number(SavedGame::kCurrentCar);
    return saved;
}

void SaveFormat::Write(Engine::KeyValueStore& store, const SavedGame& saved) {
    // The scope spans all twelve values and Commit comes last, so an exception from any setter
    // leaves the function before the commit. Keep new values between these two lines.
    Engine::WriteScope scope(store);
    store.SetString(SavedGame::kPlayerHouse, saved.playerHouse);
    store.SetInt(SavedGame::kMoney, saved.money);
    store.SetString(SavedGame::kFundamentalLevels, saved.fundamentalLevels);
    store.SetString(SavedGame::kInventory, saved.inventory);
    store.SetString(SavedGame::kPlayerCharacter, saved.playerCharacter);
    store.SetString(SavedGame::kRelations, saved.relations);
    store.SetString(SavedGame::kStatistics, saved.statistics);
    store.SetString(SavedGame::kDate, saved.date);
    store.SetString(SavedGame::kEvents, saved.events);
    store.SetInt(SavedGame::kCurrentJob, saved.currentJob);
    store.SetString(SavedGame::kGameObjectivesAttained, saved.gameObjectivesAttained);
    store.SetInt(SavedGame::kCurrentCar, saved.currentCar);
    scope.Commit();
}

namespace {
// Runs one decoder and rethrows its complaint with the key that the text was stored under. Other
// exception types pass through unchanged.
template <class F>
auto ForKey(const char* key, F&& decode) {
    try {
        return decode();
    } catch (const SaveFormatError& e) {
        throw e.WithKey(key);
    }
}
}  // namespace

GameState SaveFormat::Decode(const SavedGame& saved, const GameParamsContainer& catalogue) {
    // Everything is built in a local state that is returned only at the end, so a failure part-way
    // gives the caller no half-loaded game.
    GameState state;
    state.playerHouse =
        ForKey(SavedGame::kPlayerHouse, [&] { return DecodePlayerHouse(saved.playerHouse); });
    // Money has no decoder: any whole number from the store is accepted, negative ones included.
    state.money = saved.money;
    state.fundamentalLevels = ForKey(SavedGame::kFundamentalLevels, [&] {
        return DecodeFundamentalLevels(saved.fundamentalLevels);
    });
    state.inventory =
        ForKey(SavedGame::kInventory, [&] { return DecodeInventory(saved.inventory, catalogue); });
    state.characterCust = ForKey(SavedGame::kPlayerCharacter, [&] {
        return DecodePlayerCharacter(saved.playerCharacter, catalogue);
    });
    state.relations =
        ForKey(SavedGame::kRelations, [&] { return DecodeRelations(saved.relations, catalogue); });
    state.statistics = ForKey(SavedGame::kStatistics,
                              [&] { return DecodeStatistics(saved.statistics, catalogue); });
    state.currDate = ForKey(SavedGame::kDate, [&] { return DecodeDate(saved.date); });
    state.events =
        ForKey(SavedGame::kEvents, [&] { return DecodeEvents(saved.events, catalogue); });
    state.currentJob = ForKey(SavedGame::kCurrentJob,
                              [&] { return DecodeCurrentJob(saved.currentJob, catalogue); });
    state.attainedGameObjectives = ForKey(SavedGame::kGameObjectivesAttained, [&] {
        return DecodeGameObjectives(saved.gameObjectivesAttained, catalogue);
    });
    state.currentCar = ForKey(SavedGame::kCurrentCar,
                              [&] { return DecodeCurrentCar(saved.currentCar, catalogue); });

    // Every guest must have a relation: ending an event changes each guest's relation.
    for (std::size_t e = 0; e < state.events.size(); ++e) {
        for (const auto& guest : state.events[e]->guests) {
            // Comparing pointers is enough because NPCAt took both sides from the same catalogue
            // list. The check has to wait until relations and events are both decoded, as neither
            // decoder sees the other's result.
            const bool known =
                std::any_of(state.relations.begin(), state.relations.end(),
                            [&](const auto& relation) { return relation->theNPC == guest; });
            if (!known) {
                throw SaveFormatError(SavedGame::kEvents,
                                      "entry " + std::to_string(e + 1) + ": guest " +
                                          std::to_string(catalogue.IndexOf(guest.get())) +
                                          " has no relation in \"Relations\"");
            }
        }
    }
    return state;
}

// --- one value each ---

std::string SaveFormat::DecodePlayerHouse(std::string_view text) {
    // The layout itself is read by the house representation; what the rest of the
    // game reads of it is the configuration digit in front.
    if (text.size() < 2 || text[0] < '1' || text[0] > '4' || text[1] != ';') {
        // The length is tested first so that both characters exist before they are read. "3;" is
        // the shortest kind of text that passes, while "3", "0;" and "12;" are refused.
        Malformed("a house layout starts with its configuration 1 to 4 and \";\", got " +
                  SaveText::Quote(text));
    }
    return std::string(text);
}

// The six needs are told apart only by position, so this order must match DecodeFundamentalLevels
// exactly; swapping two here would load without any error but with the values exchanged.
std::string SaveFormat::EncodeFundamentalLevels(const FundamentalLevels& levels) {
    return SaveText::FormatFloat(levels.food) + ";" + SaveText::FormatFloat(levels.hygiene) + ";" +
           SaveText::FormatFloat(levels.social) + ";" + SaveText::FormatFloat(levels.toilet) + ";" +
           SaveText::FormatFloat(levels.sleep) + ";" + SaveText::FormatFloat(levels.entertainment);
}

FundamentalLevels SaveFormat::DecodeFundamentalLevels(std::string_view text) {
    // Exactly six pieces are demanded, so a seventh need would make every existing save unreadable
    // unless the shorter form were still accepted.
    const auto pieces = SaveText::SplitExactly(text, ';', 6, "needs");
    FundamentalLevels levels;
    levels.food = SaveText::ParseFloat(pieces[0], "food");
    levels.hygiene = SaveText::ParseFloat(pieces[1], "hygiene");
    levels.social = SaveText::ParseFloat(pieces[2], "social");
    levels.toilet = SaveText::ParseFloat(pieces[3], "toilet");
    levels.sleep = SaveText::ParseFloat(pieces[4], "sleep");
    levels.entertainment = SaveText::ParseFloat(pieces[5], "entertainment");
    return levels;
}

std::string SaveFormat::EncodeInventory(const Inventory& inventory) {
    std::vector<std::string> pieces;
    pieces.reserve(inventory.articles.size());
    for (const auto& article : inventory.articles) {
        // Writes the article's id, while DecodeInventory uses the number as a position in
        // foodArticles. The two agree only as long as each article's id equals its place in that
        // list.
        pieces.push_back(std::to_string(article->id));
    }
    return ListText(pieces, ';');
}

Inventory SaveFormat::DecodeInventory(std::string_view text, const GameParamsContainer& catalogue) {
    Inventory inventory;
    // A catalogue with a smaller capacity than the one the game was saved with leaves an
    // inventory over capacity: it loads as it is and takes nothing new until it is below.
    const auto pieces = ListPieces(text, ';');
    const int last = static_cast<int>(catalogue.foodArticles.size()) - 1;
    // Repeats are kept, unlike in the lists of people or goals: "2;2;5" loads as two of article 2
    // and one of article 5, in that order.
    for (const auto piece : pieces) {
        inventory.articles.push_back(catalogue.foodArticles[static_cast<std::size_t>(
            SaveText::ParseIntIn(piece, 0, last, "food article id"))]);
    }
    return inventory;
}

std::string SaveFormat::EncodePlayerCharacter(const CharacterCust::CharacterCustData& look) {
    return look.ToString();
}

CharacterCust::CharacterCustData SaveFormat::DecodePlayerCharacter(
    std::string_view text, const GameParamsContainer& catalogue) {
    auto look = CharacterCust::CharacterCustData::FromString(text);
    // Each gender has its own template list, so the same index can be valid for one and out of
    // range for the other.
    const auto& templates =
        look.gender == Gender::Female ? catalogue.femalesTemplates : catalogue.malesTemplates;
    // The cast turns a negative index into a very large number, so this one comparison rejects
    // both ends of the range.
    if (static_cast<std::size_t>(look.indexTemplate) >= templates.size()) {
        Malformed("template index " + std::to_string(look.indexTemplate) + " is outside the " +
                  std::to_string(templates.size()) + " templates of that gender");
    }
    return look;
}

std::string SaveFormat::EncodeRelations(const std::vector<std::shared_ptr<Relation>>& relations,
                                        const GameParamsContainer& catalogue) {
    std::vector<std::string> entries;
    entries.reserve(relations.size());
    for (const auto& relation : relations) {
        // One entry is index, friendship and romance joined by "_": townsperson 3 with 2 stars at
        // level 40 and a romance level of 10 becomes "3_2!40_not together!10".
        entries.push_back(NPCIndexText(relation->theNPC, catalogue) + "_" +
                          std::to_string(relation->nStars) + "!" +
                          std::to_string(relation->friendLevel) + "_" +
                          EncodeRomance(*relation->romanceRelation, catalogue));
    }
    return ListText(entries, ';');
}

std::vector<std::shared_ptr<Relation>> SaveFormat::DecodeRelations(
    std::string_view text, const GameParamsContainer& catalogue) {
    std::vector<std::shared_ptr<Relation>> relations;
    std::set<const NPC*> seen;
    const auto entries = ListPieces(text, ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The lambda runs at once inside InEntry, so capturing the loop index and the set of
        // people by reference is sound, and whatever is malformed in the entry is reported with
        // its number and text.
        relations.push_back(InEntry(i, entries[i], [&] {
            const auto pieces = SaveText::SplitExactly(entries[i], '_', 3, "relation");
            auto npc = NPCAt(pieces[0], catalogue);
            // A second relation for the same person would leave two friendship levels for one
            // townsperson, so the whole save is refused rather than one of them picked.
            if (!seen.insert(npc.get()).second) {
                Malformed("townsperson " + std::string(pieces[0]) + " has a relation already");
            }
            const auto friendship = SaveText::SplitExactly(pieces[1], '!', 2, "friendship");
            const auto stars = SaveText::ParseIntIn(friendship[0], Relation::kMinStars,
                                                    Relation::kMaxStars, "stars");
            const auto level =
                SaveText::ParseIntIn(friendship[1], 0, Relation::kMaxLevel, "friend level");
            // The constructor takes the level before the stars, the reverse of the saved order;
            // both are integers, so the compiler would not notice them exchanged.
            return std::make_shared<Relation>(std::move(npc), level, stars,
                                              DecodeRomance(pieces[2], catalogue));
        }));
    }
    return relations;
}

std::string SaveFormat::EncodeStatistics(const Statistics& statistics,
                                         const GameParamsContainer& catalogue) {
    // The lists use "_" inside because ";" already separates the five fields. With two people
    // kissed and two events organised, the text may read "3_7;empty;2;0;empty".
    return EncodeNPCList(statistics.peopleKissed, '_', catalogue) + ";" +
           EncodeNPCList(statistics.partnersList, '_', catalogue) + ";" +
           std::to_string(statistics.nEventOrganized) + ";" +
           std::to_string(statistics.nGalantMealsSuccessful) + ";" +
           EncodeNPCList(statistics.friendsObtained, '_', catalogue);
}

Statistics SaveFormat::DecodeStatistics(std::string_view text,
                                        const GameParamsContainer& catalogue) {
    // Both counters only have to be non-negative and fit in 32 bits; there is no tighter limit on
    // them.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const auto pieces = SaveText::SplitExactly(text, ';', 5, "statistics");
    Statistics statistics;
    statistics.peopleKissed = DecodeNPCList(pieces[0], '_', catalogue, "people kissed");
    statistics.partnersList = DecodeNPCList(pieces[1], '_', catalogue, "partners");
    statistics.nEventOrganized = SaveText::ParseIntIn(pieces[2], 0, kMax, "events organised");
    statistics.nGalantMealsSuccessful = SaveText::ParseIntIn(pieces[3], 0, kMax, "galant meals");
    statistics.friendsObtained = DecodeNPCList(pieces[4], '_', catalogue, "friends obtained");
    return statistics;
}

std::string SaveFormat::EncodeEvents(const std::vector<std::shared_ptr<KVEvent>>& events,
                                     const GameParamsContainer& catalogue) {
    std::vector<std::string> entries;
    entries.reserve(events.size());
    for (const auto& event : events) {
        std::vector<std::string> guests;
        for (const auto& guest : event->guests) {
            // Guests are joined with "!" because "_" separates the three fields of an event, so a
            // restaurant visit with guests 4 and 7 starts "restaurant_4!7_" and ends with its
            // date.
            guests.push_back(NPCIndexText(guest, catalogue));
        }
        entries.push_back(event->eventType + "_" + Join(guests, '!') + "_" +
                          event->date.ToSavedString());
    }
    return ListText(entries, ';');
}

std::vector<std::shared_ptr<KVEvent>> SaveFormat::DecodeEvents(
    std::string_view text, const GameParamsContainer& catalogue) {
    std::vector<std::shared_ptr<KVEvent>> events;
    const auto entries = ListPieces(text, ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        events.push_back(InEntry(i, entries[i], [&] {
            const auto pieces = SaveText::SplitExactly(entries[i], '_', 3, "event");
            const std::string type(pieces[0]);
            // Checked before the guests, so an entry with an unknown type is reported for its type
            // even if its guests are wrong too.
            if (!KVEvent::IsKnownType(type)) {
                Malformed("event type " + SaveText::Quote(type) +
                          " is none of restaurant, entertainment, inviteAtHome, galantMeal");
            }
            const auto guestPieces = SaveText::Split(pieces[1], '!');
            // The count is checked before any guest is looked up, so an overlong list is reported
            // as such and not by its first bad index.
            if (guestPieces.size() > KVEvent::kMaxGuests) {
                Malformed("an event has at most 6 guests, this one " +
                          std::to_string(guestPieces.size()));
            }
            std::vector<std::shared_ptr<const NPC>> guests;
            for (const auto piece : guestPieces) {
                auto guest = NPCAt(piece, catalogue);
                // With at most six guests a linear search is enough. The guests are compared as
                // catalogue pointers, so the same index written twice is always caught.
                if (std::find(guests.begin(), guests.end(), guest) != guests.end()) {
                    Malformed("guest " + std::string(piece) + " is invited twice");
                }
                guests.push_back(std::move(guest));
            }
            return std::make_shared<KVEvent>(type, std::move(guests), KVDate(pieces[2]));
        }));
    }
    return events;
}

std::int32_t SaveFormat::EncodeCurrentJob(const std::shared_ptr<const Job>& job,
                                          const GameParamsContainer& catalogue) {
    // Being without a job is a normal state and is saved as -1, the one negative value that
    // DecodeCurrentJob accepts.
    if (!job) {
        return -1;
    }
    const int index = catalogue.IndexOf(job.get());
    if (index < 0) {
        throw std::logic_error("cannot save: the current job is not in the catalogue");
    }
    return index;
}

std::shared_ptr<const Job> SaveFormat::DecodeCurrentJob(std::int32_t index,
                                                        const GameParamsContainer& catalogue) {
    if (index == -1) {
        return nullptr;
    }
    // The negative test must come before the cast, so that the comparison with the unsigned size
    // is only made for values it can represent.
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.jobs.size()) {
        Malformed("job index " + std::to_string(index) + " is neither -1 nor 0 to " +
                  std::to_string(catalogue.jobs.size() - 1));
    }
    return catalogue.jobs[static_cast<std::size_t>(index)];
}

std::string SaveFormat::EncodeGameObjectives(
    const std::vector<std::shared_ptr<const GameObjective>>& goals,
    const GameParamsContainer& catalogue) {
    std::vector<std::string> pieces;
    for (const auto& goal : goals) {
        // Goals are found by address and saved as their place in the catalogue. BecomePartners and
        // UpdateFriendLevel also name goals by fixed numbers, so the goal list is best extended at
        // its end.
        const int index = catalogue.IndexOf(goal.get());
        if (index < 0) {
            throw std::logic_error("cannot save: an attained goal is not in the catalogue");
        }
        pieces.push_back(std::to_string(index));
    }
    return ListText(pieces, ';');
}

std::vector<std::shared_ptr<const GameObjective>> SaveFormat::DecodeGameObjectives(
    std::string_view text, const GameParamsContainer& catalogue) {
    std::vector<std::shared_ptr<const GameObjective>> goals;
    const int last = static_cast<int>(catalogue.gameObjectives.size()) - 1;
    for (const auto piece : ListPieces(text, ';')) {
        auto goal = catalogue.gameObjectives[static_cast<std::size_t>(
            SaveText::ParseIntIn(piece, 0, last, "goal index"))];
        // A goal can be attained only once, so a repeated index marks the text as damaged instead
        // of being dropped quietly.
        if (std::find(goals.begin(), goals.end(), goal) != goals.end()) {
            Malformed("goal " + std::string(piece) + " is listed twice");
        }
        goals.push_back(std::move(goal));
    }
    return goals;
}

std::int32_t SaveFormat::EncodeCurrentCar(const std::shared_ptr<const Car>& car,
                                          const GameParamsContainer& catalogue) {
    // Unlike the job, the car has no "none" value: the result is always a real catalogue index.
    const int index = catalogue.IndexOf(car.get());
    if (index < 0) {
        throw std::logic_error("cannot save: the current car is not in the catalogue");
    }
    return index;
}

std::shared_ptr<const Car> SaveFormat::DecodeCurrentCar(std::int32_t index,
                                                        const GameParamsContainer& catalogue) {
    // -1 gets no special treatment here, so a save must name an existing car; with three cars, 0
    // to 2 are accepted.
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.cars.size()) {
        Malformed("car index " + std::to_string(index) + " is outside 0 to " +
                  std::to_string(catalogue.cars.size() - 1));
    }
    return catalogue.cars[static_cast<std::size_t>(index)];
}

}  // namespace Korvani::General
