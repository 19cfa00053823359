#pragma once

namespace engine {

/// What a drawing back end keeps on the graphics card for a mesh or a texture.
class GpuResource {
public:
    explicit GpuResource(const void* owner) : owner(owner) {}
    virtual ~GpuResource() = default;
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    /// The back end that made it; another back end must not use it.
    const void* Owner() const { return owner; }

private:
    const void* owner;
};

}  // namespace engine
