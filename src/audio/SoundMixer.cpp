/*
 * Plays up to 24 clips at once, summed to one signal that is copied to each output channel. Apply
 * changes voices and targets, and Mix then moves the gains towards those targets sample by sample.
 * The two share the voices without a lock, so they must run on the same thread. Voices hold bare
 * pointers, which stay valid because clips_ keeps its clips.
 */
#include "audio/SoundMixer.h"

#include <algorithm>
#include <utility>

namespace Audio {

SoundMixer::SoundMixer(std::vector<std::shared_ptr<const Clip>> clips, int sampleRate)
    : clips_(std::move(clips)) {
    // At 48000 Hz the full volume range takes 1920 samples, a step of 1/1920. The lower bound of 1
    // keeps a rate of 0 from dividing by zero.
    const auto rate = static_cast<float>(std::max(sampleRate, 1));
    volumeStep_ = 1.0f / (rate * kVolumeGlideSeconds);
    fadeStep_ = kAmbientGain / (rate * kAmbientFadeSeconds);
}

const Clip* SoundMixer::ClipAt(int index) const {
    // Empty clips count as missing because Mix reads a sample before it tests for the end.
    if (index < 0 || static_cast<std::size_t>(index) >= clips_.size() || !clips_[index] ||
        clips_[index]->empty()) {
        return nullptr;
    }
    return clips_[index].get();
}

void SoundMixer::Apply(const SoundCommand& command) {
    switch (command.kind) {
        case SoundCommand::Kind::Play:
            Start(command.clip, -1, 1, 1);
            break;
        case SoundCommand::Kind::StartLoop:
            Start(command.clip, command.loop, 1, 1);
            break;
        case SoundCommand::Kind::StopLoop:
            Stop(command.loop);
            break;
        case SoundCommand::Kind::Ambient:
            SetAmbient(command.clip);
            break;
        case SoundCommand::Kind::Volume:
            volume_ = std::clamp(command.value, 0.0f, 1.0f);
            break;
        case SoundCommand::Kind::Mute:
            muted_ = command.value != 0;
            break;
    }
}

// A free voice, or, when all play, the one that started first (a long-running loop is kept: the
// oldest one-off effect goes first).
SoundMixer::Voice& SoundMixer::FreeVoice() {
    // Pairs compare the loop flag first, so a one-off started 50th goes before a loop started 3rd.
    const auto rank = [](const Voice& v) { return std::pair{v.loop != -1, v.started}; };
    Voice* victim = &voices_.front();
    for (Voice& voice : voices_) {
        if (voice.clip == nullptr)
            return voice;
        if (rank(voice) < rank(*victim))
            victim = &voice;
    }
    return *victim;
}

void SoundMixer::Start(int clip, int loop, float gain, float target) {
    const Clip* samples = ClipAt(clip);
    if (samples == nullptr)
        return;
    Voice& voice = FreeVoice();
    voice = Voice{samples, 0, loop, gain, target, ++starts_};
}

void SoundMixer::SetAmbient(int clip) {
    // Asking again for the current ambient clip must not restart it.
    if (clip == ambientClip_)
        return;
    ambientClip_ = clip;
    // The old loop fades out while the new one fades in.
    for (Voice& voice : voices_) {
        if (voice.clip != nullptr && voice.loop == kAmbientLoop)
            voice.target = 0;
    }
    // Started after the fade-out pass, which would otherwise set this voice's target to 0 too.
    Start(clip, kAmbientLoop, 0, kAmbientGain);
}

void SoundMixer::Stop(int loop) {
    for (Voice& voice : voices_) {
        if (voice.clip != nullptr && voice.loop == loop)
            voice.clip = nullptr;
    }
}

// The result never overshoots, so it reaches the target exactly; Mix relies on that when it tests
// a gain for 0.
float SoundMixer::Glide(float from, float to, float step) {
    if (from < to)
        return std::min(from + step, to);
    return std::max(from - step, to);
}

float SoundMixer::NextMaster() {
    // Muting leaves volume_ alone, so unmuting glides to the volume set last, even one set while
    // muted.
    master_ = Glide(master_, muted_ ? 0.0f : volume_, volumeStep_);
    return master_;
}

void SoundMixer::Mix(float* out, std::size_t frames, int channels) {
    const auto width = static_cast<std::size_t>(std::max(channels, 1));
    std::fill(out, out + frames * width, 0.0f);
    for (std::size_t f = 0; f < frames; ++f) {
        // Advanced once a frame, not once a channel, so the glide lasts equally long in mono and
        // stereo.
        const float master = NextMaster();
        float sum = 0;
        for (Voice& voice : voices_) {
            if (voice.clip == nullptr)
                continue;
            const Clip& clip = *voice.clip;
            voice.gain = Glide(voice.gain, voice.target, fadeStep_);
            sum += clip[voice.position] * voice.gain;
            if (++voice.position >= clip.size()) {
                voice.position = 0;
                if (voice.loop == -1)
                    voice.clip = nullptr;
            }
            // A new ambient loop also starts near gain 0, but its target of 0.6 keeps it.
            if (voice.gain == 0 && voice.target == 0)
                voice.clip = nullptr;  // an ambient loop that has faded out
        }
        const float sample = std::clamp(sum * master, -1.0f, 1.0f);
        for (std::size_t c = 0; c < width; ++c)
            out[f * width + c] = sample;
    }
}

int SoundMixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.clip != nullptr; }));
}

}  // namespace Audio
