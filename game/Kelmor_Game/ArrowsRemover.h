#pragma once
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

/// Clears old objects under its node: after 30 s, one child every half second shrinks away
/// until 20 remain; then the wait starts again.
class ArrowsRemover : public Template::Managers::InitObject {
public:
    void UpdateObject() override;

    /// Seconds since the last clean-up ended.
    float time = 0.0f;
    /// Seconds since the last removal.
    float removeTime = 0.0f;

protected:
    void Awake() override;
};

}  // namespace Kelmor_Game
