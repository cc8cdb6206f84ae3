// Who stands in the streets: the draw over the road segments, and the figures the town makes of
// it (names over their heads, nobody twice, no guest, the same street for the same seed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "City/CityMgr.h"
#include "City/NPCBehaviour.h"
#include "City/StreetTownspeople.h"
#include "engine/WorldLabel.h"
#include "game/city/CitySceneFixture.h"

namespace {

namespace G = Korvani::General;
using Korvani::City::StreetTownspeople;

// Thirty parallel segments, ten long, a hundred apart: a position tells its segment.
std::vector<StreetTownspeople::Segment> ParallelSegments(int n) {
    std::vector<StreetTownspeople::Segment> segments;
    for (int i = 0; i < n; ++i)
        segments.push_back({{0, 100.0f * i}, {10, 100.0f * i}});
    return segments;
}

std::vector<std::size_t> Everyone(std::size_t n) {
    // The candidates are indices into the list of people, here 0 to n - 1.
    std::vector<std::size_t> all(n);
    for (std::size_t i = 0; i < n; ++i)
        all[i] = i;
    return all;
}

TEST(StreetTownspeopleDraw, OnePersonPerSegmentOnItsSidewalkNobodyTwice) {
    Engine::Random random(11);
    std::vector<std::size_t> candidates = Everyone(50);
    // std::erase removes elements equal to 3, not the element at index 3. That leaves 49
    // candidates.
    std::erase(candidates, 3);  // riding along: never in the street
    const auto street = StreetTownspeople::Draw(ParallelSegments(30), candidates, 4.4f, random);
    // 25 is the full number of places: both the 30 segments and the 49 candidates would allow
    // more.
    ASSERT_EQ(street.size(), 25u);
    std::set<std::size_t> people;
    std::set<int> segments;
    for (const auto& p : street) {
        people.insert(p.npc);
        EXPECT_NE(p.npc, 3u);
        // Undoes the spacing of the segments. Both sidewalks of segment 3, at y = 295.6 and y =
        // 304.4, give 2.956 and 3.044, which round to 3.
        const int segment = static_cast<int>(std::lround(p.position.y / 100));
        segments.insert(segment);
        // The absolute value accepts either side of the road, but only at the sidewalk's distance
        // from the middle.
        EXPECT_NEAR(std::fabs(p.position.y - 100.0f * segment), 4.4f, 1e-3f);
        EXPECT_GE(p.position.x, 0);
        EXPECT_LE(p.position.x, 10);
        EXPECT_GE(p.heading, 0);
        EXPECT_LE(p.heading, 359);
    }
    // A set keeps no duplicates, so 25 entries from 25 placements prove that no person and no
    // segment came up twice.
    EXPECT_EQ(people.size(), 25u);
    EXPECT_EQ(segments.size(), 25u);
}

TEST(StreetTownspeopleDraw, TheSameSeedDrawsTheSameStreet) {
    const auto draw = [](std::uint64_t seed) {
        // A fresh generator for each call, so the seed is all that decides the draw and nothing
        // carries over from an earlier one.
        Engine::Random random(seed);
        return StreetTownspeople::Draw(ParallelSegments(30), Everyone(50), 4.4f, random);
    };
    const auto a = draw(5), b = draw(5), c = draw(6);
    ASSERT_EQ(a.size(), b.size());
    bool differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].npc, b[i].npc);
        EXPECT_EQ(a[i].position.x, b[i].position.x);
        EXPECT_EQ(a[i].position.y, b[i].position.y);
        EXPECT_EQ(a[i].heading, b[i].heading);
        // One different person at the same place in the list is enough. Positions are not needed
        // to tell the streets apart.
        differs = differs || a[i].npc != c[i].npc;
    }
    EXPECT_TRUE(differs) << "another seed, another street";
}

TEST(StreetTownspeopleDraw, FewerSegmentsOrPeopleThanPlacesPlaceAsManyAsThereAre) {
    Engine::Random random(1);
    EXPECT_EQ(StreetTownspeople::Draw(ParallelSegments(3), Everyone(50), 4.4f, random).size(), 3u);
    EXPECT_EQ(StreetTownspeople::Draw(ParallelSegments(30), Everyone(2), 4.4f, random).size(), 2u);
    EXPECT_TRUE(StreetTownspeople::Draw({}, Everyone(50), 4.4f, random).empty());
}

// --- in the town ----------------------------------------------------------------------------

class StreetTest : public CityTest::CitySceneFixture {
  protected:
    // Holds copies of the name and position, not the figure itself, so a street noted before
    // another Load() can still be compared afterwards.
    struct Standing {
        std::string name;
        Engine::Vec2 at;
        // Compares the coordinates exactly. That is right here, because the same seed has to
        // repeat the same arithmetic. The compiler derives != from it, which EXPECT_NE uses.
        bool operator==(const Standing&) const = default;
    };
    std::vector<Standing> Street() {
        std::vector<Standing> out;
        for (const auto& figure : City().NPCs)
            out.push_back({figure->name, Ground(*figure)});
        return out;
    }
};

TEST_F(StreetTest, TwentyFivePeopleStandNamedAndNoGuestAmongThem) {
    const auto& npcs = G::GameParams::gameParams->NPCs;
    // Set before Load(), so the guests are known by the time the street is drawn.
    G::SceneParams::city.guests = {npcs[3], npcs[7], npcs[17], npcs[30], npcs[35], npcs[49]};
    // One seed could spare the guests by luck: 25 drawn from 50 miss six given people in about 1.1
    // percent of draws. Four seeds in a row make that negligible.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        rt_.random.Seed(seed);
        Load();
        const auto& city = City();
        ASSERT_EQ(city.NPCs.size(), 25u);
        ASSERT_EQ(city.NPCNames.size(), 25u);
        ASSERT_EQ(city.guests.size(), 6u);
        std::set<std::string> names;
        for (std::size_t i = 0; i < city.NPCs.size(); ++i) {
            // The figures and their labels are parallel lists: NPCNames[i] belongs to NPCs[i].
            const Engine::GameObject& figure = *city.NPCs[i];
            const auto* townsperson = figure.GetComponent<Korvani::City::NPCBehaviour>();
            ASSERT_NE(townsperson, nullptr);
            EXPECT_EQ(figure.name, townsperson->theNPC->name);
            EXPECT_TRUE(townsperson->clickAction);
            names.insert(figure.name);
            for (const auto& guest : G::SceneParams::city.guests)
                EXPECT_NE(townsperson->theNPC, guest) << "seed " << seed;
            // The label stands over the figure's head and reads its name.
            const Engine::GameObject& label = *city.NPCNames[i];
            EXPECT_EQ(label.GetComponent<Engine::WorldLabel>()->text, figure.name);
            EXPECT_NEAR(Engine::Distance(Ground(label), Ground(figure)), 0, 1e-4f);
            EXPECT_GT(label.transform.Position().y, 1.8f);
        }
        EXPECT_EQ(names.size(), 25u) << "seed " << seed;
    }
}

TEST_F(StreetTest, TheSameSeedGivesTheSameStreetAtEveryStart) {
    rt_.random.Seed(42);
    Load();
    const auto first = Street();
    // Seeded again because the first Load() has already drawn from the generator. Without this the
    // second street would start from a later state.
    rt_.random.Seed(42);
    Load();
    EXPECT_EQ(Street(), first);
    rt_.random.Seed(43);
    Load();
    EXPECT_NE(Street(), first);
}

}  // namespace
