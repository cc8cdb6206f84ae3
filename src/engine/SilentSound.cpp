/*
 * Records effects, loops and settings in memory instead of playing them.
 */
#include "engine/SilentSound.h"

#include <algorithm>

namespace Engine {

void SilentSound::Play(std::string_view effect) {
    // At 512 entries the oldest 256 are dropped before the new one is added, leaving 257, so
    // PlayCount covers only what is still kept.
    if (played_.size() >= kKept)
        played_.erase(played_.begin(), played_.begin() + kKept / 2);
    played_.emplace_back(effect);
}

int SilentSound::PlayCount(std::string_view effect) const {
    return static_cast<int>(std::count(played_.begin(), played_.end(), effect));
}

std::vector<std::string> SilentSound::Loops() const {
    std::vector<std::string> names;
    for (const Looping& loop : loops_)
        names.push_back(loop.effect);
    return names;
}

int SilentSound::StartLoop(std::string_view effect) {
    loops_.push_back({nextLoop_, std::string(effect)});
    // Ids count up from 0, as SoundLoop takes a negative id for no loop.
    return nextLoop_++;
}

void SilentSound::StopLoop(int id) {
    std::erase_if(loops_, [id](const Looping& loop) { return loop.id == id; });
}

}  // namespace Engine
