/*
 * Reads the character kit from four JSON files under the content directory and checks each entry
 * as it goes, reporting the first bad one through the reader's Fail with the entry's path. The kit
 * is filled in stages that depend on each other: bones come before the parts that name them, items
 * before the models that wear them, and templates before townspeople so that model ids can be
 * compared across both lists. The helpers read one part, colour set, gender or body and look
 * things up in the kit as filled so far. Several of them rely on Fail not returning.
 */
#include "CharacterCust/CharacterKitLoader.h"

#include <set>

#include "CharacterCust/CharacterCustUtils.h"
#include "General/ContentReader.h"

namespace Korvani::CharacterCust {

using nlohmann::json;

namespace {

// The bones every figure has: the animation poses them by these names.
const char* const kStandardBones[] = {
    "hips",       "spine",  "chest",      "neck",       "head",   "upperArm.L",
    "lowerArm.L", "hand.L", "upperArm.R", "lowerArm.R", "hand.R", "upperLeg.L",
    "lowerLeg.L", "foot.L", "upperLeg.R", "lowerLeg.R", "foot.R"};

// Body roles may be used by body parts and item parts alike; slot roles only by item parts, since
// a body part has no item to supply those colours.
const std::set<std::string> kBodyRoles = {"skin", "eyes", "brows", "lips", "under"};
const std::set<std::string> kSlotRoles = {"primary", "secondary", "accent"};

constexpr float kPlace = 3.0f;  // parts sit within this distance of their bone

// Searches the bones read so far. While ReadBody is still adding bones this detects a repeated
// name; afterwards it tells whether a part's bone exists.
bool IsBone(const CharacterKit& kit, const std::string& name) {
    for (const Engine::Bone& bone : kit.bones) {
        if (bone.name == name)
            return true;
    }
    return false;
}

// A colour by role, or "#RRGGBB" checked now.
std::string ColorRef(const General::ContentReader& file, const json& part, const char* field,
                     const std::string& entry, bool itemPart) {
    std::string ref = file.Text(part, field, entry);
    if (!ref.empty() && ref[0] == '#') {
        // Called for its check alone: the parsed colour is dropped and the text is kept, so that a
        // reference stays one string whether it holds a role or a colour.
        file.Color(part[field], General::ContentReader::Join(entry, field));
        return ref;
    }
    if (kBodyRoles.count(ref) || (itemPart && kSlotRoles.count(ref)))
        return ref;
    file.Fail(entry, std::string("field \"") + field + "\" is \"" + ref +
                         "\", neither a colour \"#RRGGBB\" nor a colour role");
}

// Reads one part for the body or for an item; itemPart decides which colour roles and which
// optional fields are allowed. The kit must already hold all its bones, or a valid bone name would
// be refused.
FigurePartDef ReadPart(const General::ContentReader& file, const CharacterKit& kit,
                       const json& part, const std::string& entry, bool itemPart) {
    FigurePartDef def;
    def.shape.shape = file.Shape(part, "shape", entry);
    def.bone = file.Text(part, "bone", entry);
    if (!IsBone(kit, def.bone))
        file.Fail(entry, "bone \"" + def.bone + "\" is not a bone of the figure");
    def.shape.center = file.Vec3(part, "at", entry, kPlace);
    def.shape.size = file.Vec3(part, "size", entry, kPlace);
    // The size must be above zero on each axis, so a flat part needs a small thickness: (0.2, 0,
    // 0.2) is refused, (0.2, 0.01, 0.2) passes.
    if (def.shape.size.x <= 0 || def.shape.size.y <= 0 || def.shape.size.z <= 0) {
        file.Fail(entry, "field \"size\" must be positive");
    }
    if (part.contains("rot")) {
        Engine::Vec3 rot = file.Vec3(part, "rot", entry, 360);
        def.shape.rotation = Engine::Quat::Euler(rot.x, rot.y, rot.z);
    }
    def.shape.pattern =
        file.Has(part, "pattern") ? file.Pattern(part, "pattern", entry) : Engine::Pattern::Flat;
    if (part.contains("tiling")) {
        const json& tiling = part["tiling"];
        // The order of these tests matters: the type and length are settled before the elements
        // are indexed, and each element is known to be a number before get<double> converts it,
        // which would otherwise throw a JSON error without the entry's path. [2, 0.5] passes; [2],
        // [0, 1] and [1, 65] fail.
        if (!tiling.is_array() || tiling.size() != 2 || !tiling[0].is_number() ||
            !tiling[1].is_number() || tiling[0].get<double>() <= 0 ||
            tiling[1].get<double>() <= 0 || tiling[0].get<double>() > 64 ||
            tiling[1].get<double>() > 64) {
            file.Fail(entry, "field \"tiling\" is not two numbers above 0 and at most 64");
        }
        def.shape.tiling = {tiling[0].get<float>(), tiling[1].get<float>()};
    }
    def.color = ColorRef(file, part, "color", entry, itemPart);
    if (part.contains("color2"))
        def.color2 = ColorRef(file, part, "color2", entry, itemPart);
    if (part.contains("only")) {
        // A part limited to one gender makes sense here only for the bare body, so an item part
        // with this field is refused and not silently accepted.
        if (itemPart)
            file.Fail(entry, "field \"only\" belongs to body parts");
        def.only = file.Text(part, "only", entry);
        if (def.only != "male" && def.only != "female") {
            file.Fail(entry,
                      "field \"only\" is \"" + def.only + "\", neither \"male\" nor \"female\"");
        }
    }
    return def;
}

// Keeps only the roles that are present, so the caller can tell a colour that was given from one
// that was left out. Other keys are ignored, which lets ReadTemplates pass a whole slot object
// that also holds "item".
std::map<std::string, std::string> ReadSlotColors(const General::ContentReader& file,
                                                  const json& object, const std::string& entry) {
    std::map<std::string, std::string> colors;
    for (const char* role : {"primary", "secondary", "accent"}) {
        if (!object.contains(role))
            continue;
        file.Color(object[role], General::ContentReader::Join(entry, role));
        colors[role] = object[role].get<std::string>();
    }
    return colors;
}

General::Gender ReadGender(const General::ContentReader& file, const json& object,
                           const std::string& entry) {
    const std::string gender = file.Text(object, "gender", entry);
    if (gender == "male")
        return General::Gender::Male;
    if (gender == "female")
        return General::Gender::Female;
    // The function has no return after this line, so it depends on Fail never coming back.
    file.Fail(entry, "gender \"" + gender + "\" is neither \"male\" nor \"female\"");
}

// Body values; absent ones keep `body`'s when `optional` (townspeople take their gender's).
void ReadBodyValues(const General::ContentReader& file, const json& object,
                    const std::string& entry, bool optional, CharacterBodyDef& body) {
    auto number = [&](const char* field, float min, float max, float& out) {
        // In the optional case the value already in out serves as the fallback, so the caller must
        // set its defaults in body before the call.
        out = optional ? file.FloatOr(object, field, entry, min, max, out)
                       : file.Float(object, field, entry, min, max);
    };
    number("height", 0.8f, 1.2f, body.height);
    number("shoulderWidth", 0.7f, 1.3f, body.shoulderWidth);
    number("hipWidth", 0.7f, 1.3f, body.hipWidth);
    number("headSize", 0.8f, 1.25f, body.headSize);
    number("build", 0.8f, 1.3f, body.build);
    auto color = [&](const char* field, Engine::Color& out) {
        if (optional && !object.contains(field))
            return;
        // This has to come before object[field], because indexing a const JSON object with a
        // missing key is undefined in nlohmann::json.
        if (!object.contains(field))
            file.Fail(entry, std::string("field \"") + field + "\" is missing");
        out = file.Color(object[field], General::ContentReader::Join(entry, field));
    };
    color("skin", body.skin);
    color("eyes", body.eyes);
    color("brows", body.brows);
    color("lips", body.lips);
    color("under", body.under);
}

// The reference points into kit.items and is used only while models are read, when no item is
// added or removed. The lookup depends on Fail not returning, as the end iterator would be
// dereferenced otherwise.
const CharacterItemDef& ItemOf(const General::ContentReader& file, const CharacterKit& kit,
                               const std::string& id, const std::string& entry) {
    auto it = kit.items.find(id);
    if (it == kit.items.end())
        file.Fail(entry, "item \"" + id + "\" is not in items.json");
    return it->second;
}

void CheckNewModelId(const General::ContentReader& file, const CharacterKit& kit,
                     const std::string& id, const std::string& entry) {
    if (id.empty())
        file.Fail(entry, "field \"id\" is empty");
    // Templates and townspeople share one set of ids, so both lists are searched. The model being
    // read is not in either list yet and cannot clash with itself.
    for (const auto* list : {&kit.templates, &kit.townspeople}) {
        for (const CharacterModelDef& model : *list) {
            if (model.id == id)
                file.Fail(entry, "model id \"" + id + "\" is used twice");
        }
    }
}

}  // namespace

CharacterKit CharacterKitLoader::Load(const std::string& contentDir) {
    const std::string& dir = contentDir;
    CharacterKit kit;
    // The order of these four calls is fixed: ReadItems checks part bones against the body's, and
    // both model readers look items up in kit.items. Swapping them would reject valid content.
    ReadBody(General::ContentReader(dir, "characters/body.json"), kit);
    ReadItems(General::ContentReader(dir, "characters/items.json"), kit);
    ReadTemplates(General::ContentReader(dir, "characters/templates.json"), kit);
    ReadTownspeople(General::ContentReader(dir, "characters/townspeople.json"), kit);
    return kit;
}

void CharacterKitLoader::ReadBody(const General::ContentReader& file, CharacterKit& kit) {
    const json& bones = file.Array(file.Root(), "bones", "");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const std::string entry = "bones[" + std::to_string(i) + "]";
        Engine::Bone bone;
        bone.name = file.Text(bones[i], "name", entry);
        if (bone.name.empty() || IsBone(kit, bone.name)) {
            file.Fail(entry, "bone name \"" + bone.name + "\" is empty or used twice");
        }
        const std::string parent = file.Text(bones[i], "parent", entry);
        if (!parent.empty()) {
            // Only bones already stored are searched, so a parent's index is always lower than its
            // child's, and one pass over the list meets parents first. If "hips" and "spine" are
            // stored at 0 and 1, a "chest" under "spine" gets parent 1. A bone naming itself or a
            // later bone is refused.
            for (std::size_t p = 0; p < kit.bones.size(); ++p) {
                if (kit.bones[p].name == parent)
                    bone.parent = static_cast<int>(p);
            }
            if (bone.parent < 0)
                file.Fail(entry, "parent \"" + parent + "\" is not a bone listed before it");
        } else if (!kit.bones.empty()) {
            // With the parent check above this gives exactly one root at index 0: the first bone
            // cannot name a parent, as none is stored yet, and each later bone must.
            file.Fail(entry, "only the first bone may be the root");
        }
        bone.pivot = file.Vec3(bones[i], "pivot", entry, kPlace);
        kit.bones.push_back(bone);
    }
    // Checked after the loop because the file may list these bones anywhere that keeps parents
    // first, and may add others of its own.
    for (const char* name : kStandardBones) {
        if (!IsBone(kit, name))
            file.Fail("bones", std::string("the figure has no bone \"") + name + "\"");
    }
    const json& parts = file.Array(file.Root(), "parts", "");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        kit.bodyParts.push_back(
            ReadPart(file, kit, parts[i], "parts[" + std::to_string(i) + "]", false));
    }
}

void CharacterKitLoader::ReadItems(const General::ContentReader& file, CharacterKit& kit) {
    const json& items = file.Array(file.Root(), "items", "");
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string entry = "items[" + std::to_string(i) + "]";
        CharacterItemDef item;
        item.id = file.Text(items[i], "id", entry);
        // From here on error messages carry the id as well as the position, as in items[3] "cap".
        entry += " \"" + item.id + "\"";
        if (item.id.empty() || kit.items.count(item.id))
            file.Fail(entry, "item id is empty or used twice");
        item.category = file.Text(items[i], "category", entry);
        if (!CharacterCustUtils::IsCategoryLabel(item.category)) {
            file.Fail(entry, "category \"" + item.category + "\" is not a customisation category");
        }
        item.colors = ReadSlotColors(file, file.Object(items[i], "colors", entry), entry);
        const json& parts = file.Array(items[i], "parts", entry);
        if (parts.empty())
            file.Fail(entry, "an item needs at least one part");
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const std::string partEntry = entry + " parts[" + std::to_string(p) + "]";
            FigurePartDef part = ReadPart(file, kit, parts[p], partEntry, true);
            // A part may take a slot role only if the item gives that role a default, so that a
            // slot naming no colour still leaves the part with one. Hex colours and body roles are
            // not in kSlotRoles and pass. If "colors" holds only "primary", a part using "accent"
            // is refused.
            for (const std::string* role : {&part.color, &part.color2}) {
                if (kSlotRoles.count(*role) && !item.colors.count(*role)) {
                    file.Fail(partEntry,
                              "colour role \"" + *role + "\" has no default in \"colors\"");
                }
            }
            item.parts.push_back(std::move(part));
        }
        // std::move is only a cast here: the pair builds its key from the id first and takes over
        // the item's contents after that.
        kit.items.emplace(item.id, std::move(item));
    }
}

void CharacterKitLoader::ReadTemplates(const General::ContentReader& file, CharacterKit& kit) {
    const json& models = file.Array(file.Root(), "models", "");
    for (std::size_t i = 0; i < models.size(); ++i) {
        std::string entry = "models[" + std::to_string(i) + "]";
        CharacterModelDef model;
        model.id = file.Text(models[i], "id", entry);
        entry += " \"" + model.id + "\"";
        CheckNewModelId(file, kit, model.id, entry);
        model.name = file.Text(models[i], "name", entry);
        model.gender = ReadGender(file, models[i], entry);
        // Passing false makes each body field required, so a template never falls back on the
        // defaults in CharacterBodyDef.
        ReadBodyValues(file, file.Object(models[i], "body", entry), entry + " body", false,
                       model.body);
        const json& categories = file.Array(models[i], "categories", entry);
        std::set<std::string> seen;
        for (std::size_t c = 0; c < categories.size(); ++c) {
            std::string catEntry = entry + " categories[" + std::to_string(c) + "]";
            CharacterModelDef::Selector selector;
            selector.category = file.Text(categories[c], "category", catEntry);
            catEntry += " \"" + selector.category + "\"";
            // insert runs only for a known label, and its second member is false when the label
            // was already in the set, so one test covers both errors. A model thus has at most one
            // selector per category.
            if (!CharacterCustUtils::IsCategoryLabel(selector.category) ||
                !seen.insert(selector.category).second) {
                file.Fail(catEntry, "is not a customisation category, or is listed twice");
            }
            const json& slots = file.Array(categories[c], "slots", catEntry);
            if (slots.empty())
                file.Fail(catEntry, "a category needs at least one slot");
            // shown is a 0-based index into slots, unlike the 1-based item numbers of a look; -1
            // shows nothing.
            selector.shown =
                file.Int(categories[c], "shown", catEntry, -1, static_cast<int>(slots.size()));
            bool hasEmpty = false;
            for (std::size_t s = 0; s < slots.size(); ++s) {
                const std::string slotEntry = catEntry + " slots[" + std::to_string(s) + "]";
                // A null slot is kept as an empty entry and not dropped, because slot positions
                // give the item numbers: in [null, "a", "b"] item "b" is number 3.
                if (slots[s].is_null()) {
                    hasEmpty = true;
                    selector.slots.emplace_back(std::nullopt);
                    continue;
                }
                CharacterModelDef::Slot slot;
                slot.item = file.Text(slots[s], "item", slotEntry);
                const CharacterItemDef& item = ItemOf(file, kit, slot.item, slotEntry);
                // Without this check an item could sit in another category's selector, for example
                // a hat among the shirts, and be worn along with a second item of its own kind.
                if (item.category != selector.category) {
                    file.Fail(slotEntry, "item \"" + slot.item + "\" is a " + item.category +
                                             ", not a " + selector.category);
                }
                slot.colors = ReadSlotColors(file, slots[s], slotEntry);
                selector.slots.emplace_back(std::move(slot));
            }
            // The model must arrive wearing something or nothing of each kind, never neither.
            const bool shownIsItem =
                selector.shown >= 0 && selector.shown < static_cast<int>(selector.slots.size()) &&
                selector.slots[static_cast<std::size_t>(selector.shown)].has_value();
            // For slots ["a", "b"], shown 0 passes and -1 fails; for [null, "a"], -1 passes
            // because the empty slot stands for wearing nothing.
            // CharacterCustUtils::GetCustItemNumber depends on the same rule and throws when it
            // finds neither.
            if (!shownIsItem && !hasEmpty) {
                file.Fail(catEntry, "shows no item and has no empty slot");
            }
            model.selectors.push_back(std::move(selector));
        }
        kit.templates.push_back(std::move(model));
    }
}

void CharacterKitLoader::ReadTownspeople(const General::ContentReader& file, CharacterKit& kit) {
    const json& rows = file.Array(file.Root(), "townspeople", "");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string entry = "townspeople[" + std::to_string(i) + "]";
        CharacterModelDef model;
        model.id = file.Text(rows[i], "id", entry);
        entry += " \"" + model.id + "\"";
        CheckNewModelId(file, kit, model.id, entry);
        model.name = file.Text(rows[i], "name", entry);
        model.gender = ReadGender(file, rows[i], entry);
        // These gender defaults must be set before ReadBodyValues, which overwrites only the
        // fields the row names. A woman whose body gives just a hipWidth of 1.1 keeps
        // shoulderWidth 0.9; values not set here stay at CharacterBodyDef's own.
        if (model.gender == General::Gender::Female) {
            model.body.shoulderWidth = 0.9f;
            model.body.hipWidth = 1.05f;
            model.body.under = Engine::Color::Rgb(245, 230, 232);
        } else {
            model.body.shoulderWidth = 1.05f;
        }
        ReadBodyValues(file, file.Object(rows[i], "body", entry), entry + " body", true,
                       model.body);
        const json& items = file.Array(rows[i], "items", entry);
        std::set<std::string> seen;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::string itemEntry = entry + " items[" + std::to_string(k) + "]";
            const json& row = items[k];
            // Checks the row's shape before its cells are read. The limit of four, an item and
            // three colours, also keeps the roles index below in range.
            if (!row.is_array() || row.empty() || row.size() > 4 || !row[0].is_string()) {
                file.Fail(itemEntry, "is not [item, up to three colours]");
            }
            CharacterModelDef::Slot slot;
            slot.item = row[0].get<std::string>();
            const CharacterItemDef& item = ItemOf(file, kit, slot.item, itemEntry);
            // The category comes from the item itself, so two different shirts clash here even
            // though their ids differ.
            if (!seen.insert(item.category).second) {
                file.Fail(itemEntry, "a second " + item.category + " for one townsperson");
            }
            const char* roles[] = {"primary", "secondary", "accent"};
            // Cell 0 is the item, so colour cell c belongs to roles[c - 1]: ["cap", "#112233",
            // "#445566"] sets primary and secondary and leaves accent out. Colours are given by
            // position, so accent cannot be set without the two before it.
            for (std::size_t c = 1; c < row.size(); ++c) {
                file.Color(row[c], General::ContentReader::Join(itemEntry, roles[c - 1]));
                slot.colors[roles[c - 1]] = row[c].get<std::string>();
            }
            // Each item becomes a selector with a single slot, so townspeople use the same model
            // type as templates but have no alternatives to choose from. Selectors follow the
            // order of the row's items.
            CharacterModelDef::Selector selector;
            selector.category = item.category;
            selector.slots.emplace_back(std::move(slot));
            model.selectors.push_back(std::move(selector));
        }
        kit.townspeople.push_back(std::move(model));
    }
}

}  // namespace Korvani::CharacterCust
