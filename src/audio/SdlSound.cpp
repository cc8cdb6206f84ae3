/*
 * Carries sound requests from the game's thread to SDL's audio thread. Each public request becomes
 * a SoundCommand that Send pushes into a queue, and Callback empties that queue before mixing the
 * next buffer. The bank must be loaded at the device's actual rate, so the device is opened first,
 * still paused, and released only once the mixer exists. Without a device, commands are dropped.
 */
#include "audio/SdlSound.h"

#include <SDL.h>

#include <cstdio>
#include <iterator>

namespace Audio {

namespace {
constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
constexpr Uint16 kBufferFrames = 1024;  // about 21 ms: a press is heard with its click

void Report(const std::string& details) {
    std::fprintf(stderr, "korvani-life: sound: %s\n", details.c_str());
}
}  // namespace

SdlSound::SdlSound(const std::string& soundDir) {
    const int rate = OpenDevice();
    if (rate == 0) {
        problem_ = kNoDevice;
        return;
    }
    std::vector<std::string> problems;
    bank_ = SoundBank::Load(
        soundDir,
        std::vector<std::string>(std::begin(Engine::Sounds::kAll), std::end(Engine::Sounds::kAll)),
        rate, problems);
    for (const std::string& p : problems)
        Report(p);
    if (!problems.empty())
        problem_ = kUnreadable;
    // Made before the device runs; from then on only the audio thread touches it.
    mixer_ = std::make_unique<SoundMixer>(bank_.Clips(), rate);
    SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
    // Closing the device ends the callbacks, which use the queue and mixer; it has to happen
    // before those members are destroyed.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (startedAudio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL as a whole is shut down only when no other subsystem, such as video, is still
        // running.
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
    }
}

int SdlSound::OpenDevice() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Report(std::string("no audio driver: ") + SDL_GetError());
            return 0;
        }
        startedAudio_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kWantedChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSound::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Rate and channel count may differ from the request, so the obtained values are used
    // afterwards. A format change is not allowed, so SDL converts if needed and Callback can count
    // on floats.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Report(std::string("no sound device: ") + SDL_GetError());
        return 0;
    }
    channels_ = obtained.channels;
    return obtained.freq;
}

// On SDL's audio thread.
void SdlSound::Callback(void* self, std::uint8_t* stream, int length) {
    auto& sound = *static_cast<SdlSound*>(self);
    SoundCommand command;
    while (sound.queue_.Pop(command))
        sound.mixer_->Apply(command);
    // The length is in bytes: 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024 frames.
    const auto frames = static_cast<std::size_t>(length) / sizeof(float) /
                        static_cast<std::size_t>(std::max(sound.channels_, 1));
    sound.mixer_->Mix(reinterpret_cast<float*>(stream), frames, sound.channels_);
}

int SdlSound::ClipIndex(std::string_view name) {
    const int index = bank_.IndexOf(name);
    // Without a device the bank is empty and every name would look unknown, hence the device check
    // before reporting.
    if (index < 0 && device_ != 0 && unknown_.emplace(name).second)
        Report("there is no sound named \"" + std::string(name) + "\"");
    return index;
}

void SdlSound::Send(const SoundCommand& command) {
    if (device_ == 0)
        return;  // nothing listens
    // Older commands go first, and the new one is pushed only if none remain, so it cannot
    // overtake them. With three waiting and room for two, one stays and a new StopLoop lines up
    // behind it until the next Send.
    std::size_t sent = 0;
    while (sent < backlog_.size() && queue_.Push(backlog_[sent]))
        ++sent;
    backlog_.erase(backlog_.begin(), backlog_.begin() + static_cast<std::ptrdiff_t>(sent));
    if (backlog_.empty() && queue_.Push(command))
        return;
    if (command.kind != SoundCommand::Kind::Play)
        backlog_.push_back(command);
}

void SdlSound::Play(std::string_view effect) {
    Send({SoundCommand::Kind::Play, ClipIndex(effect), -1, 0});
}

void SdlSound::SetAmbient(std::string_view loop) {
    Send({SoundCommand::Kind::Ambient, loop.empty() ? -1 : ClipIndex(loop), -1, 0});
}

void SdlSound::SetVolume(float volume) {
    Send({SoundCommand::Kind::Volume, -1, -1, volume});
}

void SdlSound::SetMuted(bool muted) {
    Send({SoundCommand::Kind::Mute, -1, -1, muted ? 1.0f : 0.0f});
}

int SdlSound::StartLoop(std::string_view effect) {
    // The id is chosen here rather than by the mixer, so the caller gets it without waiting for
    // the audio thread.
    const int id = nextLoop_++;
    Send({SoundCommand::Kind::StartLoop, ClipIndex(effect), id, 0});
    return id;
}

void SdlSound::StopLoop(int id) {
    Send({SoundCommand::Kind::StopLoop, -1, id, 0});
}

}  // namespace Audio
