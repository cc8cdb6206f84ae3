/*
 * Turns WAV files into mono float clips at one sample rate and finds them by name. Load gives each
 * name the index of its clip, and ReadWav decodes and converts one file through SDL. A failed file
 * does not stop the others: its reason is collected and its slot stays, holding null.
 */
#include "audio/SoundBank.h"

#include <SDL.h>

#include <cstring>

namespace Audio {

namespace {
// SDL's buffers, freed however the conversion ends.
struct WavBuffer {
    Uint8* data = nullptr;
    ~WavBuffer() { SDL_FreeWAV(data); }
};
}  // namespace

SoundBank SoundBank::Load(const std::string& dir, const std::vector<std::string>& names,
                          int sampleRate, std::vector<std::string>& problems) {
    SoundBank bank;
    for (const std::string& name : names) {
        std::string problem;
        std::string path = dir;
        path.append("/").append(name).append(".wav");
        // The index is the clip's position, so it is taken before the push. A repeated name keeps
        // its first index: for a, b, a the map holds 0 and 1 while three clips are stored.
        bank.indices_.emplace(name, static_cast<int>(bank.clips_.size()));
        bank.clips_.push_back(ReadWav(path, sampleRate, problem));
        if (!problem.empty())
            problems.push_back(problem);
    }
    return bank;
}

int SoundBank::IndexOf(std::string_view name) const {
    const auto it = indices_.find(name);
    return it == indices_.end() ? -1 : it->second;
}

std::shared_ptr<const Clip> SoundBank::ReadWav(const std::string& path, int sampleRate,
                                               std::string& problem) {
    SDL_AudioSpec format{};
    WavBuffer wav;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &wav.data, &length) == nullptr) {
        problem = path + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1,
                          sampleRate) < 0) {
        problem = path + ": " + SDL_GetError();
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of 16-bit
    // mono becoming floats at the same rate need 2000.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), wav.data, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
        problem = path + ": " + SDL_GetError();
        return nullptr;
    }
    // The converted length is in bytes, so 2000 bytes make 500 samples.
    auto clip = std::make_shared<Clip>(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
    std::memcpy(clip->data(), work.data(), clip->size() * sizeof(float));
    if (clip->empty())
        problem = path + ": holds no sound";
    return clip;
}

}  // namespace Audio
