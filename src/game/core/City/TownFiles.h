#pragma once
#include <string>

#include "General/ContentReader.h"

namespace Korvani::City {

// The files of content/town, read and parsed; a test replaces one with a fixture text
// (General::ContentReader::FromText) before handing them to TownContent::Read.
struct TownFiles {
    General::ContentReader scene;        // town/scene.json: speeds, lanes, camera, road look
    General::ContentReader roads;        // town/roads.json: the road nodes and their links
    General::ContentReader models;       // town/models.json: building models and palettes
    General::ContentReader buildings;    // town/buildings.json: every building of the town
    General::ContentReader decorations;  // town/decorations.json: trees, lamps, parked cars ...
    General::ContentReader carModels;    // town/carmodels.json: the catalogue's car models
    General::ContentReader foodModels;   // town/foodmodels.json: models of the food pictures

    static TownFiles Open(const std::string& contentDir) {
        return {{contentDir, "town/scene.json"},       {contentDir, "town/roads.json"},
                {contentDir, "town/models.json"},      {contentDir, "town/buildings.json"},
                {contentDir, "town/decorations.json"}, {contentDir, "town/carmodels.json"},
                {contentDir, "town/foodmodels.json"}};
    }
};

}  // namespace Korvani::City
