#pragma once
#include <cstdint>

namespace Audio {

// One change of what is heard, sent by the game's thread to the audio thread. Plain data, so that
// passing it on copies a few bytes and nothing is allocated or freed on the audio thread.
struct SoundCommand {
    enum class Kind : std::uint8_t { Play, Ambient, StartLoop, StopLoop, Volume, Mute };
    Kind kind = Kind::Play;
    int clip = -1;    // the sound (an index into the bank); -1: none (no ambient loop)
    int loop = -1;    // a looped effect's id
    float value = 0;  // the volume (0 to 1), or 1 for muted and 0 for heard
};

}  // namespace Audio
