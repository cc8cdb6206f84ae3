#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/SoundCommand.h"

namespace Audio {

// A sound as the mixer plays it: mono samples from -1 to 1 at the device's rate.
using Clip = std::vector<float>;

// Mixes the effects and the ambient loop into the device's buffer. It runs on the audio thread
// and never allocates there: the clips are loaded before it starts and never change, and the
// voices are a fixed set. Volume changes and the change of ambient loop glide over a short time,
// so that nothing clicks.
class SoundMixer {
  public:
    static constexpr std::size_t kVoices = 24;
    static constexpr float kAmbientGain = 0.6f;  // under the effects
    static constexpr float kAmbientFadeSeconds = 0.8f;
    static constexpr float kVolumeGlideSeconds = 0.04f;

    SoundMixer(std::vector<std::shared_ptr<const Clip>> clips, int sampleRate);

    void Apply(const SoundCommand& command);
    // `frames` frames of `channels` interleaved samples; each channel hears the same.
    void Mix(float* out, std::size_t frames, int channels);

    // What plays now (tests).
    int ActiveVoices() const;

  private:
    static constexpr int kAmbientLoop = -2;
    struct Voice {
        const Clip* clip = nullptr;  // null: free
        std::size_t position = 0;
        int loop = -1;  // -1: a one-off effect; kAmbientLoop; else the looped effect's id
        float gain = 1;
        float target = 1;
        std::uint64_t started = 0;
    };

    const Clip* ClipAt(int index) const;
    Voice& FreeVoice();
    void Start(int clip, int loop, float gain, float target);
    void SetAmbient(int clip);
    void Stop(int loop);
    float NextMaster();
    static float Glide(float from, float to, float step);

    std::vector<std::shared_ptr<const Clip>> clips_;
    std::array<Voice, kVoices> voices_{};
    int ambientClip_ = -1;
    float volume_ = 1;
    bool muted_ = false;
    float master_ = 1;
    float volumeStep_;  // per sample
    float fadeStep_;    // per sample
    std::uint64_t starts_ = 0;
};

}  // namespace Audio
