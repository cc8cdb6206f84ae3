#pragma once
#include <string>

namespace App {

// The folder of the saved game: --data-dir, else the user's preferences folder for the game.
class DataDirectory {
  public:
    // Creates the folder when missing; throws std::runtime_error when it cannot.
    static std::string Resolve(const std::string& requested);

  private:
    static std::string PreferencesFolder();
};

}  // namespace App
