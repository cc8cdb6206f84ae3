/*
 * A ring of 256 slots between two growing counters: each release store hands a slot to the other
 * side, whose acquire load then sees its contents finished.
 */
#include "audio/SoundCommandQueue.h"

namespace Audio {

bool SoundCommandQueue::Push(const SoundCommand& command) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    // Head 256 with tail 0 is full.
    if (head - tail_.load(std::memory_order_acquire) >= kCapacity)
        return false;
    slots_[head % kCapacity] = command;
    head_.store(head + 1, std::memory_order_release);
    return true;
}

bool SoundCommandQueue::Pop(SoundCommand& command) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire))
        return false;
    command = slots_[tail % kCapacity];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
}

}  // namespace Audio
