#pragma once

namespace engine {

/// Whether live particles move with their system's object.
enum class ParticleSimulationSpace {
    Local,  // they follow the object
    World,  // they stay where they were emitted
};

}  // namespace engine
