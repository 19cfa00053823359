#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Template/Managers/InitObject.h"

namespace Template::Managers {

/// The scene's ordered start: when it starts, it calls StartObject on every entry of
/// `startables`, then of `startablescustom`, in list order.
class Initer : public engine::Behaviour {
public:
    /// Started first, in list order.
    std::vector<engine::Handle<InitObject>> startables;
    /// Started after `startables`, in list order.
    std::vector<engine::Handle<InitObject>> startablescustom;

protected:
    void Start() override;
};

}  // namespace Template::Managers
