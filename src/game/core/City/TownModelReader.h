#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "General/ContentReader.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace Korvani::City {

// Colours by slot name ("wall", "roof", "paint" ...): one model, many looks.
using TownPalette = std::map<std::string, Engine::Color>;

// A part of a town model whose colours are either fixed or a slot of the palette it is painted
// with, so that the houses of a street share a few models and still differ.
struct TownModelPart {
    Engine::MeshPart part;
    std::string colorSlot;   // empty: part.color as read
    std::string color2Slot;  // empty: part.color2 as read
};

// Reads the models of the town's content files: parts as in the furniture files, except that a
// colour is "#RRGGBB" or the name of a palette slot. Every fault is the file's ContentError.
class TownModelReader {
  public:
    explicit TownModelReader(const General::ContentReader& file) : file_(file) {}

    // The non-empty list `key` of `object`.
    std::vector<TownModelPart> Parts(const nlohmann::json& object, const std::string& key,
                                     const std::string& entry) const;
    TownPalette Palette(const nlohmann::json& value, const std::string& entry) const;

    // The first slot the parts use that the palette lacks.
    static std::optional<std::string> MissingSlot(const std::vector<TownModelPart>& parts,
                                                  const TownPalette& palette);
    // The parts in the palette's colours (every slot present).
    static std::vector<Engine::MeshPart> Paint(const std::vector<TownModelPart>& parts,
                                               const TownPalette& palette);
    // Box around the parts in model space.
    static Engine::Bounds Bounds(const std::vector<Engine::MeshPart>& parts);
    // Moves the parts so that the middle of their footprint is the origin, ground unchanged.
    static void CentreFootprint(std::vector<TownModelPart>& parts);
    // A template object with the parts as its mesh.
    static std::unique_ptr<Engine::GameObject> MakeTemplate(const std::string& name,
                                                            std::vector<Engine::MeshPart> parts);

  private:
    TownModelPart Part(const nlohmann::json& p, const std::string& entry) const;
    void ReadColour(const nlohmann::json& p, const std::string& key, const std::string& entry,
                    Engine::Color& color, std::string& slot) const;

    const General::ContentReader& file_;
};

}  // namespace Korvani::City
