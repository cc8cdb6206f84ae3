#pragma once
#include <array>
#include <atomic>
#include <cstddef>

#include "audio/SoundCommand.h"

namespace Audio {

// Commands from one thread (the game's) to one other (the audio thread), without a lock: neither
// side ever waits for the other. When the audio thread falls behind and the queue is full, a new
// command is refused; a lost effect is better than a frame held up.
class SoundCommandQueue {
  public:
    static constexpr std::size_t kCapacity = 256;

    // The game's side; false when the queue is full.
    bool Push(const SoundCommand& command);
    // The audio thread's side; false when there is nothing to take.
    bool Pop(SoundCommand& command);

  private:
    std::array<SoundCommand, kCapacity> slots_{};
    // Counters of pushed and popped commands; each is written by one side only.
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

}  // namespace Audio
