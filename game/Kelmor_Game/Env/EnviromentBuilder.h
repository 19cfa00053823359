#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/Kelmor_Game/Env/EnviromentVariant.h"
#include "game/Kelmor_Game/Env/EnviromentsManager.h"

namespace Kelmor_Game::Env {

/// Builds a battle level's environments into the scene being built: for each variant a root
/// object with its EnviromentOptions, a terrain layer over the ground and its props, placed
/// behind the battlefield and along the horizon the same way on every run; and the manager
/// that picks one of them.
class EnviromentBuilder {
public:
    /// The environments over a ground of extent `groundSize` whose top is at height 0.
    static EnviromentsManager& Build(const std::vector<EnviromentVariant>& variants,
                                     const engine::Vector3& groundSize);
    /// The same with the shipped environments.json; problems in the file are logged.
    static EnviromentsManager& BuildShipped(const engine::Vector3& groundSize);
};

}  // namespace Kelmor_Game::Env
