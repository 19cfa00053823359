#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

/// The one-time merge tutorial of the second level: the player buys archers until two can
/// merge, then merges them; only then do the Start and purchase buttons come back.
class MergeTutor : public Template::Managers::InitObject {
public:
    /// Starts the tutorial on level 2 while the tutorials are not over; otherwise switches off.
    void StartObject() override;

    /// The prompt asking for purchases.
    engine::Handle<engine::GameObject> tutorBuy;
    /// The prompt asking for the merge.
    engine::Handle<engine::GameObject> tutorMerge;
    /// The Start button's object.
    engine::Handle<engine::GameObject> startGameB;
    /// The unit purchase button's object.
    engine::Handle<engine::GameObject> buyB;

private:
    engine::Routine Tutorial();
};

}  // namespace Kelmor_Game
