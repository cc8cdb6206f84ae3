#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Korvani::City {

// The buttons of a building window, in the order they stand: the first labels the window's
// template button, each further one is a clone of it. A destination adds its own buttons; the
// buttons an outing event brings ("Entertainment with ...", "Buy for ...", "Pick up", "Drop ...")
// and the job's "Start working" are each one more Add, in the place the destination gives them.
class BuildingWindowEntries {
  public:
    struct Entry {
        std::string label;
        std::function<void()> press;
    };

    void Add(std::string label, std::function<void()> press) {
        entries_.push_back({std::move(label), std::move(press)});
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }

  private:
    std::vector<Entry> entries_;
};

}  // namespace Korvani::City
