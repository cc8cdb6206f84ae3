#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "General/Car.h"
#include "General/CarPool.h"
#include "General/FoodArticle.h"
#include "General/FoodArticlePool.h"
#include "General/GameObjective.h"
#include "General/Job.h"
#include "General/NPC.h"
#include "General/Recipe.h"
#include "General/RomanceObjective.h"

namespace Korvani::CharacterCust {
class CharacterModelLibrary;
}

namespace Korvani::General {

class GameContent;

// The fixed content of the game. Editor data comes from content/*.json; the rest is
// built in code. The order of every table is part of the save format. Each Initialize builds new
// objects (old references stay valid but are no longer "in" the catalogue).
class GameParamsContainer {
  public:
    static constexpr std::size_t kNNPCs = 50;
    static constexpr std::size_t kNRecipes = 14;
    static constexpr std::size_t kNJobs = 7;
    static constexpr std::size_t kNGameObjectives = 20;
    static constexpr std::size_t kNRomanceObjectives = 7;
    static constexpr std::int32_t kMaxContainerSize = 30;  // the inventory window's slots
    static constexpr std::size_t kStartingCar = 1;

    // editor data (content/)
    std::int32_t changingFloorPrice = 0;
    std::int32_t improvementPrice = 0;
    std::int32_t containerSize = 0;
    FoodArticlePool foodArticlePool;
    std::vector<std::string> malesTemplates;    // character model ids
    std::vector<std::string> femalesTemplates;  // character model ids
    std::vector<std::string> NPCsPrefabs;       // one character model id per townsperson
    std::vector<std::string> NPCsNames;         // one name per townsperson
    // The models the three id lists above name.
    std::shared_ptr<const CharacterCust::CharacterModelLibrary> characterModels;
    CarPool carPool;

    // built
    std::vector<std::shared_ptr<const FoodArticle>> foodArticles;
    std::vector<Recipe> recipes;
    std::vector<std::shared_ptr<const NPC>> NPCs;
    std::vector<std::shared_ptr<const RomanceObjective>> romanceObjectives;
    std::vector<std::shared_ptr<const Job>> jobs;
    std::vector<std::shared_ptr<const GameObjective>> gameObjectives;
    std::vector<std::shared_ptr<const Car>> cars;

    // Reads the catalogue files of the game's content and takes its character models; throws
    // ContentError naming file, entry and fault. Every model id must name a model of the kit and
    // the four fixed house layouts must build in the house content. On failure the container is
    // left as it was.
    void Initialize(const GameContent& content);
    // The same from a content folder; with `models`, every model id must name one of them.
    void Initialize(const std::string& contentDir,
                    std::shared_ptr<const CharacterCust::CharacterModelLibrary> models = nullptr);

    std::vector<std::shared_ptr<const FoodArticle>> GetArticlesOfSimpleFood() const;
    std::vector<std::shared_ptr<const FoodArticle>> GetArticlesOfProductValue() const;
    std::vector<std::shared_ptr<const FoodArticle>> GetArticlesOfEnjoy() const;
    std::vector<std::shared_ptr<const FoodArticle>> GetArticlesOfBurgerEmpire() const;
    std::vector<std::shared_ptr<const FoodArticle>> GetArticlesOfInRice() const;
    std::vector<std::shared_ptr<const FoodArticle>> GetArticlesOfOpenSalad() const;

    const std::string& GetPlayerInitialHouse() const { return playerInitialHouse_; }
    const std::string& GetNPCHouse1() const { return npcHouse1_; }
    const std::string& GetNPCHouse2() const { return npcHouse2_; }
    const std::string& GetNPCHouse3() const { return npcHouse3_; }

    // Position of that very object in its table, or -1 (identity, as the save writes it).
    int IndexOf(const NPC* npc) const;
    int IndexOf(const Job* job) const;
    int IndexOf(const GameObjective* goal) const;
    int IndexOf(const RomanceObjective* objective) const;
    int IndexOf(const Car* car) const;

  private:
    static std::vector<std::shared_ptr<const RomanceObjective>> GenerateRomanceObjectives();
    static std::vector<std::shared_ptr<const Job>> GenerateJobs();
    static std::vector<std::shared_ptr<const GameObjective>> GenerateGameObjectives();
    static std::vector<Recipe> GenerateRecipes(
        const std::vector<std::shared_ptr<const FoodArticle>>& articles);
    std::vector<std::shared_ptr<const FoodArticle>> ArticlesNamed(
        const std::vector<const char*>& names) const;

    std::string playerInitialHouse_;
    std::string npcHouse1_;
    std::string npcHouse2_;
    std::string npcHouse3_;
};

}  // namespace Korvani::General
