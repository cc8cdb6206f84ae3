/*
 * Keeps pictures by id in one library shared by the process; registering an id again replaces its
 * picture and still raises the version.
 */
#include "engine/PictureLibrary.h"

namespace Engine {

PictureLibrary& PictureLibrary::Shared() {
    static PictureLibrary library;
    return library;
}

void PictureLibrary::Register(const std::string& id, Picture picture) {
    pictures_[id] = std::move(picture);
    ++version_;
}

const Picture* PictureLibrary::Find(const std::string& id) const {
    auto it = pictures_.find(id);
    return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace Engine
