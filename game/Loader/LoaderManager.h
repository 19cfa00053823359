#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace engine {
class Image;
}

namespace Loader {

/// The start-up scene's loader: it picks the scene the player continues in (a pending boss
/// battle, else the current battle level), loads it in the background while the load bar
/// fills, and lets it replace the start-up scene once the bar shows 0.98.
class LoaderManager : public engine::Behaviour {
public:
    /// The load bar; its fill (0..1) is driven here.
    engine::Handle<engine::Image> loadBar;
    /// Source of the level list, the boss options and the store.
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    /// The background load under way.
    std::shared_ptr<engine::AsyncOperation> operation;

    /// The loading routine, started on the loader's first frame.
    engine::Routine Waiter();

protected:
    void Start() override;

private:
    std::shared_ptr<engine::AsyncOperation> StartLoad();
};

}  // namespace Loader
