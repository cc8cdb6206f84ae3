// The road network: segment list, nearest segment and the car's itinerary, on small networks.
#include <gtest/gtest.h>

#include "City/RoadNetwork.h"
#include "City/RoadNetworkError.h"
#include "game/city/RoadTestNetwork.h"

namespace {

using CityTest::RoadTestNetwork;
using Engine::Vec2;
using Korvani::City::RoadNetwork;
using Korvani::City::RoadNetworkError;
using Korvani::City::RoadNode;

// Joins the names into one string, so a single comparison checks the order of the segments, their
// number and which node comes first in each.
std::string SegmentNames(const RoadTestNetwork& n) {
    std::string names;
    for (const auto& s : RoadNetwork::GetAllRoadSegments(n.nodes))
        names += (names.empty() ? "" : " ") + RoadTestNetwork::Name(s);
    return names;
}

TEST(GetAllRoadSegments, OneSegmentPerLinkedPairInNodeThenNeighbourOrder) {
    // A names B and D, giving AB and AD. B names A, C and E, but AB is already listed, so it adds
    // BC and BE. C adds CD, and D and E have nothing new.
    EXPECT_EQ(SegmentNames(CityTest::Square()), "AB AD BC BE CD");

    RoadTestNetwork oneWay;
    oneWay.Add("A", 0, 0);
    oneWay.Add("B", 5, 0);
    oneWay.Add("C", 5, 5);
    oneWay.LinkOneWay("B", "A");  // listed once, from the node that names it
    oneWay.Link("A", "C");
    // AC comes first although B was linked earlier: the order of the node array decides, not the
    // order of linking. The one-way road reads BA, not AB, because only B names the other.
    EXPECT_EQ(SegmentNames(oneWay), "AC BA");
}

struct NearestCase {
    const char* what;
    Vec2 point;
    const char* expected;
};

class NearestSegmentTable : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestSegmentTable, OnTheSquare) {
    const NearestCase& c = GetParam();
    // The network owns the objects its nodes sit on, so it has to stay alive while the returned
    // segment's names are read.
    const RoadTestNetwork n = CityTest::Square();
    EXPECT_EQ(RoadTestNetwork::Name(RoadNetwork::GetNearestRoadSegment(n.nodes, c.point)),
              c.expected)
        << c.what;
}

// Only a segment onto which the point projects competes by distance, and a tie goes to the earlier
// one. The point (9, 1) is 1 away from both AB and BC, so AB wins by its place in the list. At
// (10, 0), BC and BE both start at distance 0, and BC is listed first.
INSTANTIATE_TEST_SUITE_P(
    Square, NearestSegmentTable,
    ::testing::Values(NearestCase{"projection on a later segment only", {15, -1}, "BE"},
                      NearestCase{"projection on no segment: the first", {-5, -5}, "AB"},
                      NearestCase{"far away, projection on none: still the first", {25, 15}, "AB"},
                      NearestCase{"four at the same distance: the first stays", {5, 5}, "AB"},
                      NearestCase{"BC and BE equally near: the earlier", {15, 5}, "BC"},
                      NearestCase{"a vertical segment", {-3, 4}, "AD"},
                      NearestCase{
                          "at B: not on AB (B is its node2), on BC (its node1)", {10, 0}, "BC"},
                      NearestCase{"near B on AB's side", {9, 1}, "AB"}));

struct ItineraryCase {
    const char* what;
    const char* start;  // the start segment, node1 then node2
    Vec2 dest;
    const char* expected;
};

class ItineraryTable : public ::testing::TestWithParam<ItineraryCase> {};

TEST_P(ItineraryTable, OnTheSquare) {
    const ItineraryCase& c = GetParam();
    const RoadTestNetwork n = CityTest::Square();
    // Splits the two letters into node1 and node2. Their order matters: "AB" and "BA" are the same
    // road driven in opposite directions.
    const std::string start = c.start;
    const auto itinerary = RoadNetwork::GetItinerary(
        n.nodes, n.Segment(start.substr(0, 1), start.substr(1, 1)), c.dest);
    EXPECT_EQ(RoadTestNetwork::Names(itinerary), c.expected) << c.what;
}

// An itinerary starts with the two nodes of the start segment, in either order, and ends with the
// two of the destination segment. From BC to (-1, 5) the destination is AD: A is 10 from B, so the
// car turns back from C through B, reaches A, and D is added as the far end, giving CBAD.
INSTANTIATE_TEST_SUITE_P(
    Square, ItineraryTable,
    ::testing::Values(
        ItineraryCase{"leaves through node2; the destination segment's far end appended",
                      "AB",
                      {15, -1},
                      "ABE"},
        ItineraryCase{"destination on the start segment, same orientation", "AB", {5, 1}, "AB"},
        ItineraryCase{"destination on the start segment, other orientation", "BA", {5, 1}, "BA"},
        ItineraryCase{"best path not through node2: back to node1 first", "BC", {-1, 5}, "CBAD"},
        ItineraryCase{"target reached through the segment's other end: nothing appended",
                      "CD",
                      {5, 1},
                      "DCBA"},
        ItineraryCase{
            "two paths of 20 to C: the one through B, settled before D", "AB", {5, 11}, "ABCD"}));

// F and G are linked to each other but to nothing on the square. Added last, they leave the
// square's segments first in the list.
RoadTestNetwork SquareWithIsland() {
    RoadTestNetwork n = CityTest::Square();
    n.Add("F", 50, 50);
    n.Add("G", 60, 50);
    n.Link("F", "G");
    return n;
}

TEST(GetItinerary, AnUnreachableDestinationIsAnErrorAndAnIslandHarmsNoOtherTrip) {
    const RoadTestNetwork n = SquareWithIsland();
    // (55, 51) projects onto FG alone, at (55, 50), so the destination segment is found and the
    // failure comes from there being no path to it.
    EXPECT_THROW(RoadNetwork::GetItinerary(n.nodes, n.Segment("A", "B"), {55, 51}),
                 RoadNetworkError);
    EXPECT_EQ(
        RoadTestNetwork::Names(RoadNetwork::GetItinerary(n.nodes, n.Segment("A", "B"), {15, -1})),
        "ABE");
    EXPECT_EQ(
        RoadTestNetwork::Names(RoadNetwork::GetItinerary(n.nodes, n.Segment("G", "F"), {51, 49})),
        "GF");
}

TEST(RoadNetwork, ANetworkThatCannotAnswerIsAnError) {
    // No segments is a valid answer to a request for the list, but there is no nearest one among
    // none, so the second call has to throw.
    const RoadNetwork::Nodes none;
    EXPECT_TRUE(RoadNetwork::GetAllRoadSegments(none).empty());
    EXPECT_THROW(RoadNetwork::GetNearestRoadSegment(none, {0, 0}), RoadNetworkError);

    RoadTestNetwork outside = CityTest::Square();
    RoadTestNetwork stranger;
    stranger.Add("X", 3, 3);
    // X is a real node, yet it is not in the array handed to the network. A link may lead only to
    // a node of that array.
    outside.Node("A")->neighbours.push_back(stranger.Node("X"));
    EXPECT_THROW(RoadNetwork::GetAllRoadSegments(outside.nodes), RoadNetworkError);

    RoadTestNetwork self = CityTest::Square();
    // The trip from AB to (1, 1) never leaves its start segment and comes nowhere near C, so the
    // error shows that the network as a whole is checked, not just the route.
    self.LinkOneWay("C", "C");
    EXPECT_THROW(RoadNetwork::GetItinerary(self.nodes, self.Segment("A", "B"), {1, 1}),
                 RoadNetworkError);

    const RoadTestNetwork square = CityTest::Square();
    EXPECT_THROW(
        RoadNetwork::GetItinerary(square.nodes, {square.Node("A"), stranger.Node("X")}, {1, 1}),
        RoadNetworkError);
}

TEST(RoadNode, ACloneLinksItsOwnCopies) {
    auto town = Engine::GameObject::CreateDetached("Town");
    Engine::GameObject& a = town->CreateChild("A");
    Engine::GameObject& b = town->CreateChild("B");
    b.transform.localPosition = {4, 1, -3};
    auto& nodeA = a.AddComponent<RoadNode>();
    auto& nodeB = b.AddComponent<RoadNode>();
    nodeA.neighbours.push_back(Engine::RefTo(&nodeB));
    nodeB.neighbours.push_back(Engine::RefTo(&nodeA));

    auto holder = Engine::GameObject::CreateDetached("Holder");
    holder->transform.localPosition = {10, 0, 10};
    Engine::GameObject& copy = Engine::Instantiate(*town, holder.get());
    const auto* copyA = copy.Child(0).GetComponent<RoadNode>();
    const auto* copyB = copy.Child(1).GetComponent<RoadNode>();
    ASSERT_EQ(copyA->neighbours.size(), 1u);
    // Had the links been copied as they were, they would still lead to nodeA and nodeB in the
    // first town. Comparing addresses tells the copies from those.
    EXPECT_EQ(copyA->neighbours[0].Get(), copyB);
    EXPECT_EQ(copyB->neighbours[0].Get(), copyA);
    // The clone hangs under the holder, so the positions add up: x = 10 + 4 and z = 10 - 3. The
    // height of 1 is dropped.
    EXPECT_EQ(copyB->ToVector2(), (Vec2{14, 7}));  // world x and z
}

}  // namespace
