/*
 * Reads one JSON file of the house content and hands out values that have passed their checks. The
 * constructor parses the whole file once and insists on an object at the top; the readers then
 * look a key up through Member, test its type and, where there is one, its range. Faults they
 * detect go through Fail, which throws, so no reader has a fallback value. The entry text is only
 * a label for messages and plays no part in finding a value.
 */
#include "House/HouseContentJson.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "General/ContentError.h"

namespace Korvani::House {

namespace {
// Builds the dotted label used in messages: "camera" and "yaw" give "camera.yaw", while an empty
// entry, meaning the top of the file, gives just "yaw" without a leading dot.
std::string Join(const std::string& entry, const std::string& key) {
    return entry.empty() ? key : entry + "." + key;
}
}  // namespace

// file_ is set before the body runs because Fail puts it in the message, even when the file cannot
// be opened. It reads content/house/ whatever dir is, which is why the opening error adds the real
// path.
HouseContentJson::HouseContentJson(const std::string& dir, const std::string& name)
    : file_("content/house/" + name) {
    const std::string path = dir + "/house/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("", "cannot be opened (looked for " + path + ")");
    }
    // The text is taken in whole before parsing. An empty file yields empty text, which is not
    // JSON and so ends in the parse error below.
    std::stringstream text;
    text << in.rdbuf();
    try {
        root_ = json::parse(text.str());
    } catch (const json::parse_error& e) {
        Fail("", std::string("is not valid JSON: ") + e.what());
    }
    // A lone number or an array is valid JSON too; refusing it here means Root() is an object once
    // construction succeeds.
    if (!root_.is_object()) {
        Fail("", "must hold a JSON object");
    }
}

// Does not return, and Pattern and Shape rely on that: they end in this call with no return
// statement after it.
void HouseContentJson::Fail(const std::string& entry, const std::string& what) const {
    throw General::ContentError(file_, entry, what);
}

// Answers false instead of throwing when the value is not an object. A key whose value is null
// counts as present.
bool HouseContentJson::Has(const json& object, const std::string& key) const {
    return object.is_object() && object.contains(key);
}

// The reference points into the object passed in, so it must not outlive that object. A null value
// is returned like any other; judging the type is left to the caller.
const HouseContentJson::json& HouseContentJson::Member(const json& object, const std::string& key,
                                                       const std::string& entry) const {
    if (!object.is_object()) {
        Fail(entry, "must be a JSON object");
    }
    // Looked up with find because operator[] on a const json is undefined for an absent key.
    const auto it = object.find(key);
    if (it == object.end()) {
        Fail(entry, "lacks \"" + key + "\"");
    }
    return *it;
}

const HouseContentJson::json& HouseContentJson::Array(const json& object, const std::string& key,
                                                      const std::string& entry) const {
    const json& value = Member(object, key, entry);
    if (!value.is_array()) {
        Fail(Join(entry, key), "must be an array");
    }
    return value;
}

// Both limits are inclusive. The test is on how the number is written, so 3 is accepted and 3.0 is
// refused.
std::int32_t HouseContentJson::Int(const json& object, const std::string& key,
                                   const std::string& entry, std::int32_t min,
                                   std::int32_t max) const {
    const json& value = Member(object, key, entry);
    if (!value.is_number_integer()) {
        Fail(Join(entry, key), "must be a whole number, got " + value.dump());
    }
    // Compared in 64 bits before narrowing: 4294967297 would turn into 1 as a 32-bit value and
    // slip through a range of 0 to 92.
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) {
        Fail(Join(entry, key), "must be from " + std::to_string(min) + " to " +
                                   std::to_string(max) + ", got " + std::to_string(number));
    }
    return static_cast<std::int32_t>(number);
}

// Takes the value itself and its finished label, so callers join entry and key beforehand. Whole
// numbers are accepted as well as fractions.
float HouseContentJson::Number(const json& value, const std::string& entry) const {
    if (!value.is_number()) {
        Fail(entry, "must be a number, got " + value.dump());
    }
    const double number = value.get<double>();
    // The limit applies to the absolute value and includes its end: 1000000 and -1000000 pass,
    // 1000000.5 does not.
    if (!std::isfinite(number) || std::fabs(number) > 1e6) {
        Fail(entry, "must be a finite number of reasonable size, got " + value.dump());
    }
    return static_cast<float>(number);
}

float HouseContentJson::Float(const json& object, const std::string& key, const std::string& entry,
                              float min, float max) const {
    // The range is tested after narrowing so that value and limits have the same precision. With a
    // minimum of 0.1f, a written 0.1 equals it as a float, but as a double it would be slightly
    // smaller and be refused.
    const float number = Number(Member(object, key, entry), Join(entry, key));
    if (number < min || number > max) {
        Fail(Join(entry, key),
             "must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return number;
}

std::string HouseContentJson::String(const json& object, const std::string& key,
                                     const std::string& entry) const {
    const json& value = Member(object, key, entry);
    // The type test must come first, since get<std::string>() on another type throws the library's
    // own exception, without the file and entry. Text made only of spaces passes.
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(Join(entry, key), "must be a non-empty text, got " + value.dump());
    }
    return value.get<std::string>();
}

Engine::Color HouseContentJson::Color(const json& object, const std::string& key,
                                      const std::string& entry) const {
    // Going through String means a missing, empty or non-text value is reported before the colour
    // is parsed.
    const std::string text = String(object, key, entry);
    Engine::Color color;
    if (!Engine::TryParseHtmlColor(text.c_str(), color)) {
        Fail(Join(entry, key), "must be a colour #RRGGBB, got \"" + text + "\"");
    }
    return color;
}

Engine::Vec2 HouseContentJson::Vec2(const json& object, const std::string& key,
                                    const std::string& entry) const {
    const json& value = Member(object, key, entry);
    // An object with two members also has size 2, so the array test is what makes value[0] and
    // value[1] valid below.
    if (!value.is_array() || value.size() != 2) {
        Fail(Join(entry, key), "must be [x, z]");
    }
    // Both numbers carry the array's label; braces evaluate left to right, so a bad x is reported
    // before a bad z.
    return {Number(value[0], Join(entry, key)), Number(value[1], Join(entry, key))};
}

Engine::Vec3 HouseContentJson::Vec3(const json& object, const std::string& key,
                                    const std::string& entry) const {
    const json& value = Member(object, key, entry);
    if (!value.is_array() || value.size() != 3) {
        Fail(Join(entry, key), "must be [x, y, z]");
    }
    return {Number(value[0], Join(entry, key)), Number(value[1], Join(entry, key)),
            Number(value[2], Join(entry, key))};
}

// The match is exact, including case: "wood" is found, "Wood" is refused. A pattern without a row
// in this table cannot be named in content.
Engine::Pattern HouseContentJson::Pattern(const json& object, const std::string& key,
                                          const std::string& entry) const {
    static const std::pair<const char*, Engine::Pattern> kPatterns[] = {
        {"flat", Engine::Pattern::Flat},      {"wood", Engine::Pattern::Wood},
        {"tiles", Engine::Pattern::Tiles},    {"checker", Engine::Pattern::Checker},
        {"carpet", Engine::Pattern::Carpet},  {"stone", Engine::Pattern::Stone},
        {"grass", Engine::Pattern::Grass},    {"stripes", Engine::Pattern::Stripes},
        {"asphalt", Engine::Pattern::Asphalt}};
    const std::string text = String(object, key, entry);
    for (const auto& [name, pattern] : kPatterns) {
        if (text == name) {
            return pattern;
        }
    }
    Fail(Join(entry, key), "is not a known pattern: \"" + text + "\"");
}

// Works like Pattern, with the same exact match against its own table.
Engine::Shape HouseContentJson::Shape(const json& object, const std::string& key,
                                      const std::string& entry) const {
    static const std::pair<const char*, Engine::Shape> kShapes[] = {
        {"box", Engine::Shape::Box},
        {"cylinder", Engine::Shape::Cylinder},
        {"sphere", Engine::Shape::Sphere},
        {"cone", Engine::Shape::Cone},
        {"wedge", Engine::Shape::Wedge}};
    const std::string text = String(object, key, entry);
    for (const auto& [name, shape] : kShapes) {
        if (text == name) {
            return shape;
        }
    }
    Fail(Join(entry, key), "is not a known shape: \"" + text + "\"");
}

}  // namespace Korvani::House
