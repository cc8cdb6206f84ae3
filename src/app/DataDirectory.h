#pragma once
#include <string>

namespace App {

// The folder of the saved game: --data-dir, else the user's preferences folder for the game.
class DataDirectory {
  public:
    // The folder's path. The store creates it and reports what is wrong with it, so that the
    // game still opens its window and tells the player; throws std::runtime_error only when the
    // system has no preferences folder to offer.
    static std::string Resolve(const std::string& requested);

  private:
    static std::string PreferencesFolder();
};

}  // namespace App
