#pragma once
#include <string>

#include "CharacterCust/CharacterKit.h"

namespace Korvani::General {
class ContentReader;
}

namespace Korvani::CharacterCust {

// Reads the character-model kit from a content folder's characters/: body.json (bones and bare
// body), items.json, templates.json and townspeople.json. Checks every value and throws
// General::ContentError naming the file, the entry and the field.
class CharacterKitLoader {
  public:
    static CharacterKit Load(const std::string& contentDir);

  private:
    static void ReadBody(const General::ContentReader& file, CharacterKit& kit);
    static void ReadItems(const General::ContentReader& file, CharacterKit& kit);
    static void ReadTemplates(const General::ContentReader& file, CharacterKit& kit);
    static void ReadTownspeople(const General::ContentReader& file, CharacterKit& kit);
};

}  // namespace Korvani::CharacterCust
