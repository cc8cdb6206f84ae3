/*
 * Turns JSON lists of parts into engine mesh parts that can be recoloured. Parts reads a list and
 * leaves each colour either fixed or as a slot name; Paint later copies the parts with the slots
 * filled from a palette, and MissingSlot is the check to run before it. Bounds and CentreFootprint
 * work on parts already in memory. Faults in the content are reported through the file reader,
 * which is held by reference and must outlive this object.
 */
#include "City/TownModelReader.h"

#include <utility>

namespace Korvani::City {

using json = nlohmann::json;

std::vector<TownModelPart> TownModelReader::Parts(const json& object, const std::string& key,
                                                  const std::string& entry) const {
    const json& list = file_.Array(object, key, entry);
    const std::string at = General::ContentReader::Join(entry, key);
    if (list.empty())
        file_.Fail(at, "a model needs at least one part");
    std::vector<TownModelPart> parts;
    parts.reserve(list.size());
    // The index goes into the entry path, so a fault inside a part reads like
    // "models[2].body[0].size".
    for (std::size_t i = 0; i < list.size(); ++i)
        parts.push_back(Part(list[i], General::ContentReader::Entry(at, i)));
    return parts;
}

TownModelPart TownModelReader::Part(const json& p, const std::string& entry) const {
    TownModelPart result;
    Engine::MeshPart& part = result.part;
    part.shape = file_.Shape(p, "shape", entry);
    part.center = file_.Vec3(p, "center", entry, 1000);
    part.size = file_.Vec3(p, "size", entry, 1000);
    // The limit of 1000 above bounds only the magnitude, so zero and negative sides get this far
    // and are refused here.
    if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0)
        file_.Fail(General::ContentReader::Join(entry, "size"), "every side must be positive");
    // "color" is required; "color2", "pattern" and "tiling" keep the defaults of MeshPart when
    // absent, and absent angles are 0.
    ReadColour(p, "color", entry, part.color, result.colorSlot);
    if (file_.Has(p, "pattern"))
        part.pattern = file_.Pattern(p, "pattern", entry);
    if (file_.Has(p, "color2"))
        ReadColour(p, "color2", entry, part.color2, result.color2Slot);
    if (file_.Has(p, "tiling"))
        part.tiling = file_.Vec2(p, "tiling", entry, 1000);
    const float yaw = file_.FloatOr(p, "yaw", entry, -360, 360, 0);
    const float pitch = file_.FloatOr(p, "pitch", entry, -360, 360, 0);
    const float roll = file_.FloatOr(p, "roll", entry, -360, 360, 0);
    // Euler takes pitch first, unlike the order in which the angles are read above.
    part.rotation = Engine::Quat::Euler(pitch, yaw, roll);
    return result;
}

void TownModelReader::ReadColour(const json& p, const std::string& key, const std::string& entry,
                                 Engine::Color& color, std::string& slot) const {
    const std::string text = file_.String(p, key, entry);
    // String refuses an empty text, so front() is valid. "#A0B0C0" sets color and leaves slot
    // empty; "wall" sets slot and leaves color untouched until Paint replaces it.
    if (text.front() == '#')
        color = file_.Color(p, key, entry);
    else
        slot = text;
}

TownPalette TownModelReader::Palette(const json& value, const std::string& entry) const {
    if (!value.is_object() || value.empty())
        file_.Fail(entry, "a palette is an object of slot colours {\"wall\": \"#RRGGBB\", ...}");
    TownPalette palette;
    for (auto it = value.begin(); it != value.end(); ++it)
        palette[it.key()] = file_.Color(value, it.key(), entry);
    return palette;
}

// An empty slot name means a fixed colour and is skipped. Parts are searched in list order, color
// before color2; nullopt means that Paint can use this palette.
std::optional<std::string> TownModelReader::MissingSlot(const std::vector<TownModelPart>& parts,
                                                        const TownPalette& palette) {
    for (const TownModelPart& p : parts) {
        for (const std::string* slot : {&p.colorSlot, &p.color2Slot}) {
            if (!slot->empty() && !palette.count(*slot))
                return *slot;
        }
    }
    return std::nullopt;
}

// Works on copies, so one list of parts can be painted with several palettes. at() throws
// std::out_of_range for a slot the palette lacks, hence MissingSlot first.
std::vector<Engine::MeshPart> TownModelReader::Paint(const std::vector<TownModelPart>& parts,
                                                     const TownPalette& palette) {
    std::vector<Engine::MeshPart> painted;
    painted.reserve(parts.size());
    for (const TownModelPart& p : parts) {
        Engine::MeshPart part = p.part;
        if (!p.colorSlot.empty())
            part.color = palette.at(p.colorSlot);
        if (!p.color2Slot.empty())
            part.color2 = palette.at(p.color2Slot);
        painted.push_back(part);
    }
    return painted;
}

Engine::Bounds TownModelReader::Bounds(const std::vector<Engine::MeshPart>& parts) {
    Engine::Bounds b;
    for (const Engine::MeshPart& part : parts) {
        // Every shape's mesh fills the unit box around the part's centre.
        const Engine::Vec3 h = part.size * 0.5f;
        // Bits 0, 1 and 2 of i choose the sign on x, y and z: i = 5 gives (h.x, -h.y, h.z). All
        // eight corners are needed because a rotation can make any of them the outermost.
        for (int i = 0; i < 8; ++i) {
            const Engine::Vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y,
                                      (i & 4) ? h.z : -h.z};
            b.Encapsulate(part.center + part.rotation.Rotate(corner));
        }
    }
    return b;
}

void TownModelReader::CentreFootprint(std::vector<TownModelPart>& parts) {
    std::vector<Engine::MeshPart> plain;
    plain.reserve(parts.size());
    for (const TownModelPart& p : parts)
        plain.push_back(p.part);
    // The box is taken over all parts before any is moved, and one shift for all keeps their
    // spacing: a model from x = 2 to 6 moves by -4 and ends at -2 to 2.
    const Engine::Vec3 middle = Bounds(plain).Center();
    for (TownModelPart& p : parts)
        p.part.center -= Engine::Vec3{middle.x, 0, middle.z};
}

std::unique_ptr<Engine::GameObject> TownModelReader::MakeTemplate(
    const std::string& name, std::vector<Engine::MeshPart> parts) {
    auto object = Engine::GameObject::CreateDetached(name);
    object->AddComponent<Engine::MeshRenderer>().parts = std::move(parts);
    return object;
}

}  // namespace Korvani::City
