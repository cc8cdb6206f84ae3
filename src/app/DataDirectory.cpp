#include "app/DataDirectory.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace App {

std::string DataDirectory::PreferencesFolder() {
    // SDL creates the folder; the text is SDL's to free.
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Korvani", "KorvaniLife"),
                                                    SDL_free);
    if (!path)
        throw std::runtime_error(std::string("no preferences folder: ") + SDL_GetError());
    return path.get();
}

std::string DataDirectory::Resolve(const std::string& requested) {
    return requested.empty() ? PreferencesFolder() : requested;
}

}  // namespace App
