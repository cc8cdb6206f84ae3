/*
 * Gives tests one loaded content, one catalogue built from it and ready-made game states.
 * Content() feeds SharedCatalogue(), Publish() puts that catalogue into GameParams, and
 * ResetGameData() and MakeRichState() publish it before filling the static GameData, which all
 * callers in a process share. Because states point to objects of that one catalogue, pointers stay
 * comparable from call to call. MakeRichState() is fully determined by its variant, so a test can
 * rebuild a state and compare it with what was stored.
 */
#pragma once
// Shared by the game tests, the benchmarks and the fuzz targets: a published catalogue read from
// content/, a clean GameData, and a rich state that uses every encoding.
#include <memory>
#include <stdexcept>
#include <string>

#include "CharacterCust/CharacterModelLibrary.h"
#include "General/ContentPaths.h"
#include "General/GameContent.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/ObjectiveWindowHost.h"
#include "General/RomancePropositionRelation.h"
#include "General/RomanceStandardRelation.h"
#include "General/SceneParams.h"
#include "engine/Runtime.h"

namespace KorvaniTest {

namespace G = Korvani::General;

// The game's content, read once per process.
inline std::shared_ptr<const G::GameContent> Content() {
    // A static local is initialised once, even with several threads. If the lambda throws, it
    // counts as not initialised and the next call tries again.
    static const auto content = [] {
        auto c = G::GameContent::Load(G::ContentDir());
        // Load only records a fault, so it is turned into an exception here and the caller sees
        // the loader's message instead of a half-filled content.
        if (!c->Ok())
            throw std::runtime_error(c->problem);
        return c;
    }();
    return content;
}

inline const Korvani::CharacterCust::CharacterModelLibrary& Models() {
    // The reference outlives the returned temporary because the static pointer in Content() keeps
    // the object alive.
    return *Content()->characters;
}

// Initialised once per process, published in GameParams.
inline std::shared_ptr<G::GameParamsContainer> SharedCatalogue() {
    static const auto catalogue = [] {
        auto c = std::make_shared<G::GameParamsContainer>();
        c->Initialize(*Content());
        return c;
    }();
    return catalogue;
}

inline const G::GameParamsContainer& Publish() {
    // Set on every call, so a catalogue that another test published in between is replaced again.
    G::GameParams::gameParams = SharedCatalogue();
    return *G::GameParams::gameParams;
}

// An empty game: no relations, events, goals, job; car 1; new-game needs and date.
inline void ResetGameData() {
    const auto& catalogue = Publish();
    G::GameState state;
    state.money = 350;
    state.playerHouse = catalogue.GetPlayerInitialHouse();
    state.characterCust.itemsNumbers = {1, 1, 1};
    state.currDate = G::KVDate(1, 9, 0);
    // Index 1 is the second car; at() throws if the content has fewer than two.
    state.currentCar = catalogue.cars.at(1);
    // Replaces the whole state in one step; fields not set above keep the defaults of GameState.
    G::GameData::Assign(std::move(state));
    G::SceneParams::ResetForLoadedGame();
}

// The goal windows that would open, by goal index, in the order they open: a runtime whose one
// scene has a "House Manager" that records instead of drawing.
class RecordedGoalWindows {
  public:
    RecordedGoalWindows() {
        // The scene must be registered before LoadNow can build it. The builder captures `this`
        // and the recorder keeps the address of `windows`, so this object must not be copied or
        // moved.
        runtime_.scenes.Register("Goals", [this](Engine::Scene& scene) {
            scene.CreateObject("House Manager").AddComponent<Recorder>().windows = &windows;
        });
        runtime_.scenes.LoadNow("Goals");
    }
    // Declared before runtime_ and therefore destroyed after it, so the recorder's pointer stays
    // valid while the runtime shuts down.
    std::vector<int> windows;

  private:
    class Recorder : public Engine::ComponentOf<Recorder, G::ObjectiveWindowHost> {
      public:
        void ShowObjectiveAchieved(int indexObjective) override {
            windows->push_back(indexObjective);
        }
        std::vector<int>* windows = nullptr;
    };
    Engine::Runtime runtime_;
};

// The three romance forms, in turn, with proposition conditions that have and lack parameters.
inline std::unique_ptr<G::RomanceRelation> RomanceFor(const G::GameParamsContainer& catalogue,
                                                      int i, int variant) {
    // The form depends on i alone; variant changes only the values. For i = 4 and variant 0 the
    // second form gets 12 and the date (5, 4, 44).
    switch (i % 3) {
        case 0:
            return std::make_unique<G::RomanceStandardRelation>(false, (i * 7 + variant) % 101,
                                                                std::nullopt);
        case 1:
            return std::make_unique<G::RomanceStandardRelation>(
                true, (i * 3 + variant) % 101, G::KVDate(1 + i + variant, i % 24, (i * 11) % 60));
        default: {
            const auto& r = catalogue.romanceObjectives;
            // Three neighbouring objectives, wrapping after index 6, so they are always distinct:
            // i = 5 takes 5, 6 and 0.
            std::vector<G::RomanceParametrizedObjective> conditions = {
                {r.at(static_cast<std::size_t>(i % 7)), {}},
                {r.at(static_cast<std::size_t>((i + 1) % 7)), {}},
                {r.at(static_cast<std::size_t>((i + 2) % 7)), {}}};
            // parameters that the conditions' readers accept
            for (auto& c : conditions) {
                // The position in the catalogue decides how many parameters a condition takes; 2
                // and 3 take none. For i = 5 and variant 0, objectives 5, 6 and 0 get {6}, {900}
                // and {2}.
                const int index = catalogue.IndexOf(c.objective.get());
                switch (index) {
                    case 0:
                        c.parameters = {1 + (i + variant) % 4};
                        break;
                    case 1:
                        c.parameters = {1 + (i + variant) % 7, 1 + i % 5};
                        break;
                    case 4:
                        c.parameters = {1 + (i + variant) % 9};
                        break;
                    case 5:
                        c.parameters = {1 + (i + variant) % 7};
                        break;
                    case 6:
                        c.parameters = {400 + 100 * ((i + variant) % 12)};
                        break;
                    default:
                        break;
                }
            }
            return std::make_unique<G::RomancePropositionRelation>(std::move(conditions));
        }
    }
}

// 50 relations (all three romance forms, stars -5 to 5), 10 events (1 to 6 guests, all four
// types), 30 articles, 20 goals, negative money, fractional needs. `variant` changes every key.
inline void MakeRichState(int variant = 0) {
    const auto& catalogue = Publish();
    // Everything below appends to lists, so a second call without this reset would double them.
    ResetGameData();
    using G::GameData;
    // The kill test recovers the variant from this value as -1234 - money: -1239 gives 5. Change
    // both places together.
    GameData::money = -1234 - variant;
    GameData::playerHouse = catalogue.GetNPCHouse2();
    GameData::fundamentalLevels = {
        99.931f, 4.5e-05f, 0.0001f, 50.5f + static_cast<float>(variant % 40), 1e-05f, 12.34567f};
    for (int i = 0; i < 30; ++i) {
        GameData::inventory.articles.push_back(catalogue.foodArticles.at(
            static_cast<std::size_t>((i * 5 + variant) % catalogue.foodArticles.size())));
    }
    GameData::characterCust.gender = variant % 2 ? G::Gender::Female : G::Gender::Male;
    GameData::characterCust.indexTemplate = variant % 3;
    GameData::characterCust.itemsNumbers = {
        2, 1, 4, 1 + variant % 9, 3, 1, 1, 2, 5, 1, 1, 7, 1, 1, 2, 1, 1, 1, 3, 1};
    for (int i = 0; i < 50; ++i) {
        // 7 and 50 share no factor, so the fifty steps reach each townsperson exactly once, in an
        // order that differs from the catalogue's.
        const int npc = (i * 7 + variant) % 50;
        GameData::relations.push_back(std::make_shared<G::Relation>(
            catalogue.NPCs.at(static_cast<std::size_t>(npc)), (i * 13) % 101, (i % 11) - 5,
            RomanceFor(catalogue, i, variant)));
    }
    auto& s = GameData::statistics;
    // The statistics take their people from the relations, which must therefore be filled first.
    s.peopleKissed = {GameData::relations[3]->theNPC, GameData::relations[17]->theNPC};
    s.partnersList = {GameData::relations[1]->theNPC};
    s.nEventOrganized = 4 + variant;
    s.nGalantMealsSuccessful = 1;
    for (int i = 0; i < 12; ++i) {
        s.friendsObtained.push_back(GameData::relations[static_cast<std::size_t>(i)]->theNPC);
    }
    GameData::currDate = G::KVDate(3 + variant, 14, 5);
    const char* types[] = {"restaurant", "entertainment", "inviteAtHome", "galantMeal"};
    for (int e = 0; e < 10; ++e) {
        std::vector<std::shared_ptr<const G::NPC>> guests;
        for (int g = 0; g <= e % 6; ++g) {
            // Guests of one event are three relations apart and at most six, so nobody is invited
            // twice. Event 9 takes relations 45, 48, 1 and 4.
            guests.push_back(
                GameData::relations[static_cast<std::size_t>((e * 5 + g * 3) % 50)]->theNPC);
        }
        GameData::events.push_back(
            std::make_shared<G::KVEvent>(types[e % 4], std::move(guests),
                                         G::KVDate(4 + e + variant, (9 + e) % 24, (e * 7) % 60)));
    }
    GameData::currentJob = catalogue.jobs.at(static_cast<std::size_t>(variant % 7));
    // Counting down stores the goals in an order other than the catalogue's, so a save that sorted
    // them would be noticed.
    for (int g = 19; g >= 0; --g) {
        GameData::attainedGameObjectives.push_back(
            catalogue.gameObjectives.at(static_cast<std::size_t>((g + variant) % 20)));
    }
    GameData::currentCar =
        catalogue.cars.at(static_cast<std::size_t>(variant) % catalogue.cars.size());
}

}  // namespace KorvaniTest
