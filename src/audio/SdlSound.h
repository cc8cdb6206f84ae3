#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/SoundBank.h"
#include "audio/SoundCommandQueue.h"
#include "engine/SoundService.h"

namespace Audio {

// The game's sound through SDL's audio device: the game's thread only queues commands (it never
// waits), and SDL's audio thread takes them and mixes at its own pace. Without a sound device, or
// with sounds that cannot be read, the game plays on silent (in part) and Problem() says so.
class SdlSound : public Engine::SoundService {
  public:
    // Opens the device and reads every sound of Engine::Sounds::kAll from `soundDir`; failures
    // are written to stderr and kept for Problem().
    explicit SdlSound(const std::string& soundDir);
    ~SdlSound() override;

    void Play(std::string_view effect) override;
    void SetAmbient(std::string_view loop) override;
    void SetVolume(float volume) override;
    void SetMuted(bool muted) override;
    std::string Problem() const override { return problem_; }

    static constexpr const char* kNoDevice =
        "No sound device could be opened, so the game is silent.";
    static constexpr const char* kUnreadable =
        "Some of the game's sounds could not be read, so they are silent. Reinstalling the game "
        "should mend this.";

  protected:
    int StartLoop(std::string_view effect) override;
    void StopLoop(int id) override;

  private:
    static void Callback(void* self, std::uint8_t* stream, int length);
    // The device's sample rate, or 0 when none could be opened.
    int OpenDevice();
    // The sound's index; an unknown name is reported once and plays nothing.
    int ClipIndex(std::string_view name);
    // Queues a command; one the queue refuses waits in the backlog, except an effect (a lost
    // press is nothing, a lost stop would leave a loop playing).
    void Send(const SoundCommand& command);

    unsigned int device_ = 0;  // SDL_AudioDeviceID
    bool startedAudio_ = false;
    int channels_ = 2;
    SoundBank bank_;
    std::unique_ptr<SoundMixer> mixer_;  // the audio thread's, once the device runs
    SoundCommandQueue queue_;
    std::vector<SoundCommand> backlog_;
    std::set<std::string, std::less<>> unknown_;
    std::string problem_;
    int nextLoop_ = 0;
};

}  // namespace Audio
