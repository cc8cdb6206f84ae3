#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/MeshRenderer.h"

namespace Korvani::CharacterCust {

// Reads the values of one character-kit content file and checks each; every fault is a
// General::ContentError naming the file, the entry and the field.
class KitJson {
  public:
    // Parses dir/name; a missing file or bad JSON is a ContentError.
    KitJson(const std::string& dir, const std::string& name);

    const nlohmann::json& Root() const { return root_; }
    const std::string& Name() const { return name_; }

    const nlohmann::json& Array(const nlohmann::json& object, const char* field,
                                const std::string& entry) const;
    const nlohmann::json& Object(const nlohmann::json& object, const char* field,
                                 const std::string& entry) const;
    std::string String(const nlohmann::json& object, const char* field,
                       const std::string& entry) const;
    // A whole number in [min, max].
    int Int(const nlohmann::json& object, const char* field, const std::string& entry, int min,
            int max) const;
    // A finite number in [min, max]; `fallback` when the field is absent and optional.
    float Number(const nlohmann::json& object, const char* field, const std::string& entry,
                 float min, float max) const;
    float NumberOr(const nlohmann::json& object, const char* field, const std::string& entry,
                   float min, float max, float fallback) const;
    Engine::Vec3 Vector(const nlohmann::json& object, const char* field, const std::string& entry,
                        float limit) const;
    Engine::Color ColorValue(const nlohmann::json& value, const std::string& entry,
                             const std::string& field) const;
    Engine::Shape ShapeValue(const nlohmann::json& object, const std::string& entry) const;
    Engine::Pattern PatternValue(const nlohmann::json& object, const std::string& entry) const;

    [[noreturn]] void Fail(const std::string& entry, const std::string& what) const;

  private:
    const nlohmann::json& Field(const nlohmann::json& object, const char* field,
                                const std::string& entry) const;

    std::string name_;
    nlohmann::json root_;
};

}  // namespace Korvani::CharacterCust
