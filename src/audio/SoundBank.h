#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundMixer.h"

namespace Audio {

// The game's sounds read from WAV files (<dir>/<name>.wav) and converted to mono samples at the
// device's rate, once, before anything plays; they never change afterwards.
class SoundBank {
  public:
    // Reads every named sound; one that cannot be read stays silent and its reason is added to
    // `problems` (file and SDL's text, for stderr).
    static SoundBank Load(const std::string& dir, const std::vector<std::string>& names,
                          int sampleRate, std::vector<std::string>& problems);

    // The sound's index, or -1 for a name the bank does not know.
    int IndexOf(std::string_view name) const;
    const std::vector<std::shared_ptr<const Clip>>& Clips() const { return clips_; }

  private:
    static std::shared_ptr<const Clip> ReadWav(const std::string& path, int sampleRate,
                                               std::string& problem);

    std::map<std::string, int, std::less<>> indices_;
    std::vector<std::shared_ptr<const Clip>> clips_;
};

}  // namespace Audio
