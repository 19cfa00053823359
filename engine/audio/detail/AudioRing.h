#pragma once
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::detail {

/// A single-producer, single-consumer ring of interleaved stereo frames. The main
/// thread writes mixed sound, the device thread reads it; neither ever waits or allocates.
class AudioRing {
public:
    /// A ring of at least `capacityFrames` frames (rounded up to a power of two).
    explicit AudioRing(int capacityFrames);

    int Capacity() const { return static_cast<int>(mask + 1); }
    /// Frames written and not yet read.
    int Filled() const;
    /// Appends up to the free space; returns the frames written. Producer only.
    int Write(std::span<const float> frames);
    /// Takes up to `out.size() / 2` frames; returns the frames read. Consumer only.
    int Read(std::span<float> out);

private:
    std::vector<float> buffer;
    std::uint64_t mask;
    std::atomic<std::uint64_t> written{0};
    std::atomic<std::uint64_t> read{0};
};

}  // namespace engine::detail
