#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/MeshRenderer.h"

namespace Korvani::General {

// One content file (content/<path>, JSON), read with every complaint a ContentError that names
// the file, the entry and what is wrong: "content/food.json: articles[3] ("Egg").price: must be
// from 1 to 1000000, got 0". Every loader of the game's content reads through it.
//
// An entry is the path of the value being read ("models[2].body"); the readers that take an
// object and a key name the value entry + "." + key when it is wrong.
class ContentReader {
  public:
    using json = nlohmann::json;

    // Reads contentDir/path; a missing file, a file that is not JSON or not a JSON object is a
    // ContentError.
    ContentReader(const std::string& contentDir, const std::string& path);
    // The same checks on a text already in memory (fixtures); `path` names it in messages.
    static ContentReader FromText(const std::string& path, const std::string& text);

    const json& Root() const { return root_; }
    const std::string& File() const { return file_; }
    [[noreturn]] void Fail(const std::string& entry, const std::string& what) const;

    bool Has(const json& object, const std::string& key) const;
    const json& Member(const json& object, const std::string& key, const std::string& entry) const;
    const json& Array(const json& object, const std::string& key, const std::string& entry) const;
    const json& Object(const json& object, const std::string& key, const std::string& entry) const;

    std::int32_t Int(const json& object, const std::string& key, const std::string& entry,
                     std::int32_t min, std::int32_t max) const;
    float Float(const json& object, const std::string& key, const std::string& entry, float min,
                float max) const;
    // `fallback` when the key is absent.
    float FloatOr(const json& object, const std::string& key, const std::string& entry, float min,
                  float max, float fallback) const;
    bool Bool(const json& object, const std::string& key, const std::string& entry) const;
    // A non-empty text.
    std::string String(const json& object, const std::string& key, const std::string& entry) const;
    std::string String(const json& value, const std::string& entry) const;
    // Any text, the empty one included.
    std::string Text(const json& object, const std::string& key, const std::string& entry) const;
    // A non-empty list of non-empty texts.
    std::vector<std::string> Strings(const json& object, const std::string& key,
                                     const std::string& entry) const;

    // "#RRGGBB".
    Engine::Color Color(const json& object, const std::string& key, const std::string& entry) const;
    Engine::Color Color(const json& value, const std::string& entry) const;
    // [x, z] and [x, y, z], each number within ±limit.
    Engine::Vec2 Vec2(const json& object, const std::string& key, const std::string& entry,
                      float limit = 1e6f) const;
    Engine::Vec3 Vec3(const json& object, const std::string& key, const std::string& entry,
                      float limit = 1e6f) const;
    // A pattern or shape name, in any letter case ("wood", "Wood").
    Engine::Pattern Pattern(const json& object, const std::string& key,
                            const std::string& entry) const;
    Engine::Shape Shape(const json& object, const std::string& key, const std::string& entry) const;

    // "entry.key" (just key at the top level).
    static std::string Join(const std::string& entry, const std::string& key);
    // "list[i]", with ` ("name")` when a name is given.
    static std::string Entry(const std::string& list, std::size_t i, const std::string& name = {});

  private:
    ContentReader(std::string file, const std::string& text, bool);
    float Number(const json& value, const std::string& entry, float limit) const;

    std::string file_;
    json root_;
};

}  // namespace Korvani::General
