/*
 * Passes stereo frames from one writing thread to one reading thread without locks. The two
 * positions count frames and are never wrapped themselves; the mask turns them into slots, so
 * their difference is the fill level and full and empty stay distinct. Each side stores its own
 * position after copying, and the other side loads it with acquire before touching the samples.
 */
#include "engine/audio/detail/AudioRing.h"

#include <algorithm>
#include <bit>

namespace engine::detail {

namespace {
constexpr std::uint64_t Channels = 2;
}

// A request for 3 frames becomes 4: the buffer holds 8 floats and the mask is 3. The mask works as
// a modulo just because the size is a power of two.
AudioRing::AudioRing(int capacityFrames)
    : buffer(std::bit_ceil(static_cast<std::uint64_t>(std::max(capacityFrames, 2))) * Channels),
      mask(buffer.size() / Channels - 1) {}

int AudioRing::Filled() const {
    return static_cast<int>(written.load(std::memory_order_acquire) - read.load(std::memory_order_acquire));
}

int AudioRing::Write(std::span<const float> frames) {
    const std::uint64_t head = written.load(std::memory_order_relaxed);
    const std::uint64_t tail = read.load(std::memory_order_acquire);
    // With 4 slots, head 6 and tail 3, three frames are unread and one fits, in slot 6 & 3 = 2.
    const std::uint64_t room = mask + 1 - (head - tail);
    const std::uint64_t count = std::min<std::uint64_t>(room, frames.size() / Channels);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t slot = ((head + i) & mask) * Channels;
        buffer[slot] = frames[i * Channels];
        buffer[slot + 1] = frames[i * Channels + 1];
    }
    // The release store comes after the copying, so a reader that sees the new position also sees
    // the samples.
    written.store(head + count, std::memory_order_release);
    return static_cast<int>(count);
}

int AudioRing::Read(std::span<float> out) {
    const std::uint64_t tail = read.load(std::memory_order_relaxed);
    const std::uint64_t head = written.load(std::memory_order_acquire);
    const std::uint64_t count = std::min<std::uint64_t>(head - tail, out.size() / Channels);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t slot = ((tail + i) & mask) * Channels;
        out[i * Channels] = buffer[slot];
        out[i * Channels + 1] = buffer[slot + 1];
    }
    // Moving the position gives the slots back to the writer, so it must follow the copy out of
    // them.
    read.store(tail + count, std::memory_order_release);
    return static_cast<int>(count);
}

}  // namespace engine::detail
