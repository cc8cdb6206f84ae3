/*
 * Loads one JSON document into memory and hands out checked values from it. Both ways of opening
 * it end in the private constructor, so a reader that exists has an object as its root. The
 * readers that take a key find their value through Member, then check type and range, and leave by
 * Fail, which throws, at the first fault. Entry paths serve the messages only and never steer the
 * lookup. Member, Array and Object return references into the JSON they are given, so it must stay
 * alive while they are used.
 */
#include "General/ContentReader.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "General/ContentError.h"

namespace Korvani::General {

namespace {

// Compares without regard to case. Both texts must end together: "Wood" matches "wood", but "woo"
// and "woods" do not.
bool SameLetters(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

std::string ReadFile(const std::string& file, const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        // The entry is empty because the whole file is at fault; the message gives the full path
        // too, since the short name does not show the directory tried.
        throw ContentError(file, "", "cannot be opened (looked for " + fullPath + ")");
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Messages name the file "content/" + path whatever contentDir is.
ContentReader::ContentReader(const std::string& contentDir, const std::string& path)
    : ContentReader("content/" + path, ReadFile("content/" + path, contentDir + "/" + path), true) {
}

ContentReader ContentReader::FromText(const std::string& path, const std::string& text) {
    return ContentReader("content/" + path, text, true);
}

// The unnamed bool only sets this constructor apart from the public one, which also takes two
// strings.
ContentReader::ContentReader(std::string file, const std::string& text, bool)
    : file_(std::move(file)) {
    // A parse_error of the library becomes a ContentError, the type that callers catch. file_ is
    // already set here, so Fail can name it.
    try {
        root_ = json::parse(text);
    } catch (const json::parse_error& e) {
        Fail("", std::string("is not valid JSON: ") + e.what());
    }
    // A list or a bare number is valid JSON too, but the root has to be looked up by key.
    if (!root_.is_object()) {
        Fail("", "must hold a JSON object");
    }
}

// Since this never returns, the readers need no value to give back after a fault, and Pattern and
// Shape can end on it.
void ContentReader::Fail(const std::string& entry, const std::string& what) const {
    throw ContentError(file_, entry, what);
}

// Join("models[2]", "body") gives "models[2].body".
std::string ContentReader::Join(const std::string& entry, const std::string& key) {
    return entry.empty() ? key : entry + "." + key;
}

std::string ContentReader::Entry(const std::string& list, std::size_t i, const std::string& name) {
    return list + "[" + std::to_string(i) + "]" + (name.empty() ? "" : " (\"" + name + "\")");
}

// Yields false, not a fault, when `object` is no JSON object. A key that holds null counts as
// present, so the typed reader called next will refuse it.
bool ContentReader::Has(const json& object, const std::string& key) const {
    return object.is_object() && object.contains(key);
}

const ContentReader::json& ContentReader::Member(const json& object, const std::string& key,
                                                 const std::string& entry) const {
    // Tested before the lookup for the sake of the message: find() on another kind of value finds
    // nothing and would be reported as a missing key. Both faults name the enclosing entry, as
    // there is no member to name yet.
    if (!object.is_object()) {
        Fail(entry, "must be a JSON object");
    }
    const auto it = object.find(key);
    if (it == object.end()) {
        Fail(entry, "lacks \"" + key + "\"");
    }
    return *it;
}

const ContentReader::json& ContentReader::Array(const json& object, const std::string& key,
                                                const std::string& entry) const {
    const json& value = Member(object, key, entry);
    if (!value.is_array()) {
        Fail(Join(entry, key), "must be a list");
    }
    return value;
}

const ContentReader::json& ContentReader::Object(const json& object, const std::string& key,
                                                 const std::string& entry) const {
    const json& value = Member(object, key, entry);
    if (!value.is_object()) {
        Fail(Join(entry, key), "must be a JSON object");
    }
    return value;
}

std::int32_t ContentReader::Int(const json& object, const std::string& key,
                                const std::string& entry, std::int32_t min,
                                std::int32_t max) const {
    const json& value = Member(object, key, entry);
    // 3.0 is refused as well, because the library parses it as a floating-point number.
    if (!value.is_number_integer()) {
        Fail(Join(entry, key), "must be a whole number, got " + value.dump());
    }
    // The range is tested in 64 bits, before narrowing: 5000000000 cut to 32 bits would become
    // 705032704 and could pass. Both bounds are inclusive.
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) {
        Fail(Join(entry, key), "must be from " + std::to_string(min) + " to " +
                                   std::to_string(max) + ", got " + std::to_string(number));
    }
    return static_cast<std::int32_t>(number);
}

float ContentReader::Number(const json& value, const std::string& entry, float limit) const {
    if (!value.is_number()) {
        Fail(entry, "must be a number, got " + value.dump());
    }
    // Judged as a double, so that a value beyond the limit is refused before it is narrowed to
    // float.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > limit) {
        Fail(entry, "must be a finite number within -" + std::to_string(limit) + " to " +
                        std::to_string(limit) + ", got " + value.dump());
    }
    return static_cast<float>(number);
}

float ContentReader::Float(const json& object, const std::string& key, const std::string& entry,
                           float min, float max) const {
    // 1e30 only keeps the number well within the range of float; the caller's own bounds, both
    // inclusive, are tested next.
    const float number = Number(Member(object, key, entry), Join(entry, key), 1e30f);
    if (number < min || number > max) {
        Fail(Join(entry, key), "must be from " + std::to_string(min) + " to " +
                                   std::to_string(max) + ", got " + std::to_string(number));
    }
    return number;
}

float ContentReader::FloatOr(const json& object, const std::string& key, const std::string& entry,
                             float min, float max, float fallback) const {
    // The fallback covers absence only: a key that is present must hold a valid number. The
    // fallback itself is not tested against min and max.
    return Has(object, key) ? Float(object, key, entry, min, max) : fallback;
}

bool ContentReader::Bool(const json& object, const std::string& key,
                         const std::string& entry) const {
    const json& value = Member(object, key, entry);
    if (!value.is_boolean()) {
        Fail(Join(entry, key), "must be true or false, got " + value.dump());
    }
    return value.get<bool>();
}

std::string ContentReader::String(const json& value, const std::string& entry) const {
    // The type is tested first, because get<std::string>() on another type throws the library's
    // own error instead of a ContentError.
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(entry, "must be a non-empty text, got " + value.dump());
    }
    return value.get<std::string>();
}

std::string ContentReader::String(const json& object, const std::string& key,
                                  const std::string& entry) const {
    return String(Member(object, key, entry), Join(entry, key));
}

std::string ContentReader::Text(const json& object, const std::string& key,
                                const std::string& entry) const {
    const json& value = Member(object, key, entry);
    if (!value.is_string()) {
        Fail(Join(entry, key), "must be a text, got " + value.dump());
    }
    return value.get<std::string>();
}

std::vector<std::string> ContentReader::Strings(const json& object, const std::string& key,
                                                const std::string& entry) const {
    const json& list = Array(object, key, entry);
    if (list.empty()) {
        Fail(Join(entry, key), "must not be empty");
    }
    std::vector<std::string> result;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each item is checked under its own index, so a fault names the item and not just the
        // list.
        result.push_back(String(list[i], Entry(Join(entry, key), i)));
    }
    return result;
}

Engine::Color ContentReader::Color(const json& value, const std::string& entry) const {
    Engine::Color color;
    // TryParseHtmlColor is reached only for a text; the || keeps get<std::string>() away from
    // other types.
    if (!value.is_string() || !Engine::TryParseHtmlColor(value.get<std::string>().c_str(), color)) {
        Fail(entry, "must be a colour \"#RRGGBB\", got " + value.dump());
    }
    return color;
}

Engine::Color ContentReader::Color(const json& object, const std::string& key,
                                   const std::string& entry) const {
    return Color(Member(object, key, entry), Join(entry, key));
}

Engine::Vec2 ContentReader::Vec2(const json& object, const std::string& key,
                                 const std::string& entry, float limit) const {
    const json& value = Member(object, key, entry);
    const std::string at = Join(entry, key);
    // The length is tested before indexing, since operator[] past the end of a const list is
    // undefined. Extra numbers are refused too, so [1, 2, 3] fails here.
    if (!value.is_array() || value.size() != 2) {
        Fail(at, "must be [x, z], got " + value.dump());
    }
    return {Number(value[0], at, limit), Number(value[1], at, limit)};
}

Engine::Vec3 ContentReader::Vec3(const json& object, const std::string& key,
                                 const std::string& entry, float limit) const {
    const json& value = Member(object, key, entry);
    const std::string at = Join(entry, key);
    if (!value.is_array() || value.size() != 3) {
        Fail(at, "must be [x, y, z], got " + value.dump());
    }
    // All three numbers share one entry path, so a fault names the vector and shows the bad value,
    // not its position.
    return {Number(value[0], at, limit), Number(value[1], at, limit), Number(value[2], at, limit)};
}

Engine::Pattern ContentReader::Pattern(const json& object, const std::string& key,
                                       const std::string& entry) const {
    // Built once, on the first call. SameLetters folds the case of both sides, so the content may
    // write "Wood" or "WOOD".
    static const std::pair<const char*, Engine::Pattern> kPatterns[] = {
        {"flat", Engine::Pattern::Flat},      {"wood", Engine::Pattern::Wood},
        {"tiles", Engine::Pattern::Tiles},    {"checker", Engine::Pattern::Checker},
        {"carpet", Engine::Pattern::Carpet},  {"stone", Engine::Pattern::Stone},
        {"grass", Engine::Pattern::Grass},    {"stripes", Engine::Pattern::Stripes},
        {"asphalt", Engine::Pattern::Asphalt}};
    const std::string text = String(object, key, entry);
    for (const auto& [name, pattern] : kPatterns) {
        if (SameLetters(text, name))
            return pattern;
    }
    Fail(Join(entry, key), "is not a known pattern: \"" + text + "\"");
}

Engine::Shape ContentReader::Shape(const json& object, const std::string& key,
                                   const std::string& entry) const {
    // The message at the end spells these names out by hand, so a shape added here must be added
    // there too.
    static const std::pair<const char*, Engine::Shape> kShapes[] = {
        {"box", Engine::Shape::Box},
        {"cylinder", Engine::Shape::Cylinder},
        {"sphere", Engine::Shape::Sphere},
        {"cone", Engine::Shape::Cone},
        {"wedge", Engine::Shape::Wedge}};
    const std::string text = String(object, key, entry);
    for (const auto& [name, shape] : kShapes) {
        if (SameLetters(text, name))
            return shape;
    }
    Fail(Join(entry, key),
         "is not a known shape (box, cylinder, sphere, cone, wedge): \"" + text + "\"");
}

}  // namespace Korvani::General
