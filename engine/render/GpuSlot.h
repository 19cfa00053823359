#pragma once
#include <memory>

#include "engine/render/GpuResource.h"

namespace engine {

/// The place where a back end keeps its resource for a mesh or texture. A copy of
/// the mesh or texture starts with an empty slot, so copies never share buffers.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        resource.reset();
        return *this;
    }
    GpuSlot(GpuSlot&&) noexcept = default;
    GpuSlot& operator=(GpuSlot&&) noexcept = default;

    /// The back end's resource, or nullptr.
    GpuResource* Get() const { return resource.get(); }
    void Set(std::unique_ptr<GpuResource> value) { resource = std::move(value); }

private:
    std::unique_ptr<GpuResource> resource;
};

}  // namespace engine
