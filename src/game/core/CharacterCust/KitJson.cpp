/*
 * Opens and parses one content file, then hands out its values through typed readers. The readers
 * of named fields go through one look-up that reports a missing field, then test the type, and the
 * numeric ones test the range last. Every failed check ends in the same throwing call, so a caller
 * that gets a value back can use it without testing again.
 */
#include "CharacterCust/KitJson.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "General/ContentError.h"

namespace Korvani::CharacterCust {

using nlohmann::json;

// The name is stored with its "characters/" prefix for messages only; the path opened is built
// from the folder and the bare name.
KitJson::KitJson(const std::string& dir, const std::string& name) : name_("characters/" + name) {
    std::ifstream in(dir + "/" + name);
    if (!in)
        throw General::ContentError(name_, "", "cannot open the file");
    try {
        root_ = json::parse(in);
    } catch (const json::parse_error& e) {
        throw General::ContentError(name_, "", std::string("not JSON: ") + e.what());
    }
    // Valid JSON may also be a list or a single value at the top, which named fields cannot be
    // read from.
    if (!root_.is_object())
        throw General::ContentError(name_, "", "the file is not a JSON object");
}

// Does not return, which is why the readers can use a value right after a failed test would have
// ended here, and why the shape and pattern readers need no final return.
void KitJson::Fail(const std::string& entry, const std::string& what) const {
    throw General::ContentError(name_, entry, what);
}

// Returns a reference into the caller's JSON, so it is valid only as long as that object is.
// Testing for an object first gives a list or a text its own message instead of "missing".
const json& KitJson::Field(const json& object, const char* field, const std::string& entry) const {
    if (!object.is_object())
        Fail(entry, "is not an object");
    auto it = object.find(field);
    if (it == object.end())
        Fail(entry, std::string("field \"") + field + "\" is missing");
    return *it;
}

const json& KitJson::Array(const json& object, const char* field, const std::string& entry) const {
    const json& value = Field(object, field, entry);
    if (!value.is_array())
        Fail(entry, std::string("field \"") + field + "\" is not a list");
    return value;
}

const json& KitJson::Object(const json& object, const char* field, const std::string& entry) const {
    const json& value = Field(object, field, entry);
    if (!value.is_object())
        Fail(entry, std::string("field \"") + field + "\" is not an object");
    return value;
}

// An empty text passes; callers that need content must test for it.
std::string KitJson::String(const json& object, const char* field, const std::string& entry) const {
    const json& value = Field(object, field, entry);
    if (!value.is_string())
        Fail(entry, std::string("field \"") + field + "\" is not a text");
    return value.get<std::string>();
}

// A value such as 2.0 is refused because it is stored as a floating-point number.
int KitJson::Int(const json& object, const char* field, const std::string& entry, int min,
                 int max) const {
    const json& value = Field(object, field, entry);
    if (!value.is_number_integer())
        Fail(entry, std::string("field \"") + field + "\" is not a whole number");
    const auto n = value.get<long long>();
    // Compared as long long before narrowing: 5000000000 is reported as out of range instead of
    // wrapping into some valid int.
    if (n < min || n > max) {
        Fail(entry, std::string("field \"") + field + "\" is " + std::to_string(n) +
                        ", not within " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(n);
}

// Whole numbers are accepted too, so 1 reads as 1.0. The range includes both ends and is tested in
// double, before rounding to float.
float KitJson::Number(const json& object, const char* field, const std::string& entry, float min,
                      float max) const {
    const json& value = Field(object, field, entry);
    if (!value.is_number())
        Fail(entry, std::string("field \"") + field + "\" is not a number");
    const double n = value.get<double>();
    if (!std::isfinite(n) || n < min || n > max) {
        Fail(entry, std::string("field \"") + field + "\" is " + value.dump() + ", not within " +
                        std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<float>(n);
}

// Only an absent field takes the fallback; one that is present but null or of the wrong type still
// fails. Something that is not an object goes on to the strict reader, so that it is reported and
// not hidden by the fallback.
float KitJson::NumberOr(const json& object, const char* field, const std::string& entry, float min,
                        float max, float fallback) const {
    if (object.is_object() && !object.contains(field))
        return fallback;
    return Number(object, field, entry, min, max);
}

// The limit holds for each component, not for the length: with limit 2, [2, -2, 0] passes and [0,
// 2.5, 0] fails.
Engine::Vec3 KitJson::Vector(const json& object, const char* field, const std::string& entry,
                             float limit) const {
    const json& value = Field(object, field, entry);
    if (!value.is_array() || value.size() != 3) {
        Fail(entry, std::string("field \"") + field + "\" is not a list of three numbers");
    }
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // The type test must stay first, since asking a text for a double would throw the JSON
        // library's own exception, without file and entry.
        if (!value[i].is_number() || !std::isfinite(value[i].get<double>()) ||
            std::abs(value[i].get<double>()) > limit) {
            Fail(entry, std::string("field \"") + field + "\" holds " + value[i].dump() +
                            ", not a number within -" + std::to_string(limit) + " to " +
                            std::to_string(limit));
        }
        v[i] = value[i].get<float>();
    }
    return {v[0], v[1], v[2]};
}

// Takes the value itself instead of looking it up, so colours inside a map or a list can be read
// too; the field name serves the message only.
Engine::Color KitJson::ColorValue(const json& value, const std::string& entry,
                                  const std::string& field) const {
    Engine::Color color;
    if (!value.is_string() || !Engine::TryParseHtmlColor(value.get<std::string>().c_str(), color)) {
        Fail(entry, "field \"" + field + "\" is " + value.dump() + ", not a colour \"#RRGGBB\"");
    }
    return color;
}

// The shape is required and matched exactly, in lower case: "Box" is refused.
Engine::Shape KitJson::ShapeValue(const json& object, const std::string& entry) const {
    static const std::pair<const char*, Engine::Shape> kShapes[] = {
        {"box", Engine::Shape::Box},
        {"cylinder", Engine::Shape::Cylinder},
        {"sphere", Engine::Shape::Sphere},
        {"cone", Engine::Shape::Cone},
        {"wedge", Engine::Shape::Wedge}};
    const std::string name = String(object, "shape", entry);
    for (const auto& [text, shape] : kShapes) {
        if (name == text)
            return shape;
    }
    Fail(entry, "shape \"" + name + "\" is none of box, cylinder, sphere, cone, wedge");
}

// An absent pattern means Flat, but a misspelt one fails. Names are case-sensitive and start with
// a capital, unlike the shapes.
Engine::Pattern KitJson::PatternValue(const json& object, const std::string& entry) const {
    static const std::pair<const char*, Engine::Pattern> kPatterns[] = {
        {"Flat", Engine::Pattern::Flat},      {"Wood", Engine::Pattern::Wood},
        {"Tiles", Engine::Pattern::Tiles},    {"Checker", Engine::Pattern::Checker},
        {"Carpet", Engine::Pattern::Carpet},  {"Stone", Engine::Pattern::Stone},
        {"Grass", Engine::Pattern::Grass},    {"Stripes", Engine::Pattern::Stripes},
        {"Asphalt", Engine::Pattern::Asphalt}};
    if (!object.contains("pattern"))
        return Engine::Pattern::Flat;
    const std::string name = String(object, "pattern", entry);
    for (const auto& [text, pattern] : kPatterns) {
        if (name == text)
            return pattern;
    }
    Fail(entry, "pattern \"" + name + "\" is not a known pattern");
}

}  // namespace Korvani::CharacterCust
