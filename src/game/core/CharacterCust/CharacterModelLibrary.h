#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CharacterCust/CharacterKit.h"
#include "engine/GameObject.h"

namespace Engine {
class PictureLibrary;
}

namespace Korvani::CharacterCust {

// The character models of the kit, built once as templates, by model id: the body templates
// ("male_0", "female_2" ...) and the townspeople's models ("npc_00" ... "npc_49"). Scenes make
// figures from it; the catalogue names which ids serve as templates and as townspeople.
class CharacterModelLibrary {
  public:
    explicit CharacterModelLibrary(CharacterKit kit);
    // Model look-ups point into the kit: moving keeps them, copying would not.
    CharacterModelLibrary(CharacterModelLibrary&&) = default;
    CharacterModelLibrary(const CharacterModelLibrary&) = delete;
    CharacterModelLibrary& operator=(const CharacterModelLibrary&) = delete;

    // A library read from contentDir/characters.
    static CharacterModelLibrary Load(const std::string& contentDir);

    bool Has(const std::string& modelId) const;
    // The template figure; General::ContentError for an unknown id.
    const Engine::GameObject& Template(const std::string& modelId) const;
    const CharacterModelDef& Model(const std::string& modelId) const;
    // A new figure of the model, a root object of the scene.
    Engine::GameObject& Instantiate(const std::string& modelId, Engine::Scene& scene) const;

    // Model ids in content order.
    std::vector<std::string> TemplateIds() const;
    std::vector<std::string> TownspeopleIds() const;
    // One head-and-shoulders picture per townsperson model, under the model's id.
    void RegisterPortraits(Engine::PictureLibrary& pictures) const;

    const CharacterKit& Kit() const { return kit_; }

  private:
    CharacterKit kit_;
    std::map<std::string, std::unique_ptr<Engine::GameObject>> templates_;
    std::map<std::string, const CharacterModelDef*> models_;
};

}  // namespace Korvani::CharacterCust
