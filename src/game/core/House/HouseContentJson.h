/*
 * Declares the reader that turns one JSON file into checked numbers, texts, colours, vectors and
 * enum values. Callers start from Root(), step down with Member or Array, and pass each object
 * they reach back in with a key and a label for messages.
 */
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/MeshRenderer.h"

namespace Korvani::House {

// One content file of content/house, read with every complaint naming the file and the entry
// (ContentError).
class HouseContentJson {
  public:
    using json = nlohmann::json;

    // dir is the folder that contains house, and name is the file inside it. Throws if the file
    // cannot be opened, is not valid JSON or has no object at the top.
    HouseContentJson(const std::string& dir, const std::string& name);

    // The reference stays valid only as long as this reader, as do those obtained from it through
    // Member and Array.
    const json& Root() const { return root_; }
    [[noreturn]] void Fail(const std::string& entry, const std::string& what) const;

    const json& Member(const json& object, const std::string& key, const std::string& entry) const;
    // For optional keys: test here first, since the other readers throw on an absent one.
    bool Has(const json& object, const std::string& key) const;
    const json& Array(const json& object, const std::string& key, const std::string& entry) const;
    std::int32_t Int(const json& object, const std::string& key, const std::string& entry,
                     std::int32_t min, std::int32_t max) const;
    float Float(const json& object, const std::string& key, const std::string& entry, float min,
                float max) const;
    std::string String(const json& object, const std::string& key, const std::string& entry) const;
    Engine::Color Color(const json& object, const std::string& key, const std::string& entry) const;
    Engine::Vec2 Vec2(const json& object, const std::string& key, const std::string& entry) const;
    Engine::Vec3 Vec3(const json& object, const std::string& key, const std::string& entry) const;
    Engine::Pattern Pattern(const json& object, const std::string& key,
                            const std::string& entry) const;
    Engine::Shape Shape(const json& object, const std::string& key, const std::string& entry) const;

  private:
    float Number(const json& value, const std::string& entry) const;

    // The name shown in errors, not the path that was opened.
    std::string file_;
    json root_;
};

}  // namespace Korvani::House
