#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/SoundService.h"

namespace Engine {

// The sound of a headless run: nothing is heard, and what would have played is kept so that a
// test can check it.
class SilentSound : public SoundService {
  public:
    void Play(std::string_view effect) override;
    void SetAmbient(std::string_view loop) override { ambient_ = loop; }
    void SetVolume(float volume) override { volume_ = volume; }
    void SetMuted(bool muted) override { muted_ = muted; }

    // The effects played, oldest first (only the latest ones are kept: a long run presses a lot).
    const std::vector<std::string>& Played() const { return played_; }
    int PlayCount(std::string_view effect) const;
    void ClearPlayed() { played_.clear(); }
    const std::string& Ambient() const { return ambient_; }
    // The looped effects playing now, in the order they started.
    std::vector<std::string> Loops() const;
    float Volume() const { return volume_; }
    bool Muted() const { return muted_; }

    static constexpr std::size_t kKept = 512;

  protected:
    int StartLoop(std::string_view effect) override;
    void StopLoop(int id) override;

  private:
    struct Looping {
        int id;
        std::string effect;
    };
    std::vector<std::string> played_;
    std::string ambient_;
    std::vector<Looping> loops_;
    int nextLoop_ = 0;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace Engine
