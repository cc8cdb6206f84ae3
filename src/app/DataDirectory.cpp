#include "app/DataDirectory.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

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
    const std::string folder = requested.empty() ? PreferencesFolder() : requested;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw std::runtime_error("cannot create the data folder " + folder + ": " + ec.message());
    if (!std::filesystem::is_directory(folder, ec)) {
        throw std::runtime_error("the data folder " + folder + " is not a folder");
    }
    return folder;
}

}  // namespace App
