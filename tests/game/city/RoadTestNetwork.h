#pragma once
// Small hand-made road networks for the road tests: nodes on detached objects, named by a letter.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "City/RoadNetwork.h"
#include "City/RoadNode.h"
#include "engine/GameObject.h"

namespace CityTest {

class RoadTestNetwork {
  public:
    // A node named `name` at world (x, 0, z), last in the node array.
    void Add(const std::string& name, float x, float z) {
        objects_.push_back(Engine::GameObject::CreateDetached(name));
        objects_.back()->transform.localPosition = {x, 0, z};
        nodes.push_back(Engine::RefTo(&objects_.back()->AddComponent<Korvani::City::RoadNode>()));
    }
    // A road both ways: b joins a's neighbours, a joins b's.
    void Link(const std::string& a, const std::string& b) {
        LinkOneWay(a, b);
        LinkOneWay(b, a);
    }
    void LinkOneWay(const std::string& from, const std::string& to) {
        Node(from)->neighbours.push_back(Node(to));
    }
    Engine::Ref<Korvani::City::RoadNode> Node(const std::string& name) const {
        for (const auto& node : nodes) {
            if (node->gameObject().name == name)
                return node;
        }
        throw std::out_of_range("no node " + name);
    }
    Korvani::City::RoadSegment Segment(const std::string& a, const std::string& b) const {
        return {Node(a), Node(b)};
    }
    // "AB" for a segment from A to B.
    static std::string Name(const Korvani::City::RoadSegment& s) {
        return s.node1->gameObject().name + s.node2->gameObject().name;
    }
    // "ABE" for an itinerary through A, B and E.
    static std::string Names(const std::vector<Engine::Ref<Korvani::City::RoadNode>>& nodes) {
        std::string names;
        for (const auto& node : nodes)
            names += node->gameObject().name;
        return names;
    }

    Korvani::City::RoadNetwork::Nodes nodes;

  private:
    std::vector<std::unique_ptr<Engine::GameObject>> objects_;
};

// D(0,10) --- C(10,10)
//  |            |
// A(0,0) ---- B(10,0) ---- E(20,0)
// listed A, B, C, D, E; segments AB, AD, BC, BE, CD in that order. Both ways round the square
// from A to C, or from C to A, are 20 long.
inline RoadTestNetwork Square() {
    RoadTestNetwork n;
    n.Add("A", 0, 0);
    n.Add("B", 10, 0);
    n.Add("C", 10, 10);
    n.Add("D", 0, 10);
    n.Add("E", 20, 0);
    n.Link("A", "B");
    n.Link("A", "D");
    n.Link("B", "C");
    n.Link("B", "E");
    n.Link("C", "D");
    return n;
}

}  // namespace CityTest
