/*
 * Keeps the kit and one prebuilt figure per model, from which look-ups, scene copies and portraits
 * are served. The constructor fills both maps in the same loop, so an id known to one is known to
 * the other. The definitions are held as pointers into the kit's own lists, which therefore must
 * not grow or be reordered afterwards.
 */
#include "CharacterCust/CharacterModelLibrary.h"

#include "CharacterCust/CharacterKitLoader.h"
#include "CharacterCust/CharacterModelBuilder.h"
#include "CharacterCust/CharacterPortrait.h"
#include "General/ContentError.h"
#include "General/ContentPaths.h"
#include "engine/PictureLibrary.h"

namespace Korvani::CharacterCust {

namespace {
// Soft backdrops for the portraits, so neighbours in a list are told apart.
const Engine::Color kPortraitBacks[] = {
    Engine::Color::Rgb(0xDC, 0xE8, 0xFF), Engine::Color::Rgb(0xFF, 0xE3, 0xD6),
    Engine::Color::Rgb(0xDF, 0xF5, 0xE4), Engine::Color::Rgb(0xF3, 0xE1, 0xFA),
    Engine::Color::Rgb(0xFF, 0xF3, 0xC9)};
}  // namespace

// Models are read from the member, not from the parameter, which has been moved from by now; the
// stored pointers need the list that stays. Should an id occur twice, the later model takes its
// place in both maps.
CharacterModelLibrary::CharacterModelLibrary(CharacterKit kit) : kit_(std::move(kit)) {
    for (const auto* list : {&kit_.templates, &kit_.townspeople}) {
        for (const CharacterModelDef& model : *list) {
            templates_[model.id] = CharacterModelBuilder::Build(kit_, model);
            models_[model.id] = &model;
        }
    }
}

CharacterModelLibrary CharacterModelLibrary::Load(const std::string& contentDir) {
    return CharacterModelLibrary(CharacterKitLoader::Load(contentDir));
}

bool CharacterModelLibrary::Has(const std::string& modelId) const {
    return templates_.count(modelId) != 0;
}

// The reference belongs to the library and lasts no longer than it does.
const Engine::GameObject& CharacterModelLibrary::Template(const std::string& modelId) const {
    auto it = templates_.find(modelId);
    if (it == templates_.end()) {
        throw General::ContentError("characters", modelId, "no character model has this id");
    }
    return *it->second;
}

const CharacterModelDef& CharacterModelLibrary::Model(const std::string& modelId) const {
    auto it = models_.find(modelId);
    if (it == models_.end()) {
        throw General::ContentError("characters", modelId, "no character model has this id");
    }
    return *it->second;
}

Engine::GameObject& CharacterModelLibrary::Instantiate(const std::string& modelId,
                                                       Engine::Scene& scene) const {
    return Engine::Instantiate(Template(modelId), scene);
}

// Walks the kit's list because the map would return the ids sorted by text instead of in content
// order.
std::vector<std::string> CharacterModelLibrary::TemplateIds() const {
    std::vector<std::string> ids;
    for (const CharacterModelDef& model : kit_.templates)
        ids.push_back(model.id);
    return ids;
}

std::vector<std::string> CharacterModelLibrary::TownspeopleIds() const {
    std::vector<std::string> ids;
    for (const CharacterModelDef& model : kit_.townspeople)
        ids.push_back(model.id);
    return ids;
}

// Backdrops repeat in turn: with five of them, the townsperson at index 7 gets the one at index 2,
// and two in a row never share one.
void CharacterModelLibrary::RegisterPortraits(Engine::PictureLibrary& pictures) const {
    constexpr std::size_t kBacks = sizeof(kPortraitBacks) / sizeof(kPortraitBacks[0]);
    for (std::size_t i = 0; i < kit_.townspeople.size(); ++i) {
        const std::string& id = kit_.townspeople[i].id;
        pictures.Register(id, CharacterPortrait::Make(Template(id), kPortraitBacks[i % kBacks]));
    }
}

}  // namespace Korvani::CharacterCust
