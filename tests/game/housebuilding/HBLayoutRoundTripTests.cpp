#include <gtest/gtest.h>

#include "House/HouseContent.h"
#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseLayout.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "engine/Scene.h"
#include "game/GameTestSupport.h"

namespace {

using Korvani::General::Vector2Int;
using Korvani::HouseRepresentation::HouseLayout;
using Korvani::HouseRepresentation::HouseRepresenter;

const Korvani::House::HouseContent& Content() {
    return *KorvaniTest::Content()->house;
}

HouseRepresenter& NewHouse(Engine::Scene& scene) {
    auto& house = scene.CreateObject("House").AddComponent<HouseRepresenter>();
    house.houseConfigurations = Content().houseConfigurations;
    house.articlePool = Content().articlePool;
    house.floorMatPool = Content().floorMatPool;
    house.grid = Content().grid;
    return house;
}

// Configuration `conf` with the floor materials taken in turn from the whole list, starting at
// `first`, so that over the configurations every material lies on some piece.
std::string Shell(std::int32_t conf, std::size_t first) {
    const auto& materials = Content().floorMatPool->floorsMats;
    const std::size_t pieces =
        Content().houseConfigurations[static_cast<std::size_t>(conf - 1)]->ChildCount() - 1;
    std::string text = std::to_string(conf);
    for (std::size_t i = 0; i < pieces; ++i)
        text += ";" + materials[(first + i) % materials.size()].name;
    return text;
}

// Every layout building mode can write (each configuration, every floor material, every
// catalogue article in each of the four turns at cells on both sides of the centre, with the
// details AddArticle gives a new article) is read back by the strict layout reader into the same
// house: the same text, the same records.
TEST(HBLayoutRoundTripTest, EveryLayoutTheModeWritesReadsBackIdentically) {
    const auto& pool = *Content().articlePool;
    const char* rotations[] = {"0", "90", "180", "270"};
    std::size_t materialsSeen = 0;
    for (std::int32_t conf = 1; conf <= 4; ++conf) {
        Engine::Scene scene("Building");
        HouseRepresenter& built = NewHouse(scene);
        built.CreateHouse(Shell(conf, materialsSeen));
        materialsSeen += built.FloorCount();
        for (std::size_t a = 0; a < pool.articles.size(); ++a) {
            for (std::size_t r = 0; r < 4; ++r) {
                Engine::GameObject& object =
                    Engine::Instantiate(*pool.articles[a], &built.gameObject());
                const Vector2Int cell{static_cast<std::int32_t>(a % 40) - 20,
                                      static_cast<std::int32_t>(r * 7) - 12 - conf};
                const std::int32_t id = std::stoi(pool.articles[a]->name);
                built.AddArticle(object, cell, rotations[r], id);
            }
        }
        const std::string text = built.SavePlayerHouse();
        HouseLayout layout;
        ASSERT_NO_THROW(layout = HouseLayout::Read(text, Content().houseConfigurations, pool,
                                                   *Content().floorMatPool))
            << "configuration " << conf;
        ASSERT_EQ(layout.articles.size(), built.houseArticles.size());

        Engine::Scene again("House");
        HouseRepresenter& read = NewHouse(again);
        read.CreateHouse(text);
        EXPECT_EQ(read.SavePlayerHouse(), text);
        EXPECT_EQ(read.houseConf, conf);
        EXPECT_EQ(read.floorsMats, built.floorsMats);
        for (std::size_t i = 0; i < read.houseArticles.size(); ++i) {
            const auto& want = *built.houseArticles[i];
            const auto& got = *read.houseArticles[i];
            ASSERT_EQ(got.id, want.id);
            ASSERT_EQ(got.position, want.position);
            ASSERT_EQ(got.rotation, want.rotation);
            ASSERT_EQ(got.details, want.details);
        }
    }
    EXPECT_GE(materialsSeen, Content().floorMatPool->floorsMats.size());
}

}  // namespace
