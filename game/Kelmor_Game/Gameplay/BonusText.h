#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Gameplay {

/// A floating bonus text in the battle: it rises 5 units over 2 s, faces the camera and
/// fades out at 0.5 alpha a second, and is destroyed once it is invisible.
class BonusText : public Template::Managers::InitObject {
public:
    /// Name of the template a bonus text is spawned from.
    static constexpr const char* TemplateName = "BonusText";

    /// The text shown.
    engine::Handle<engine::TextLabel> text;

    /// One frame's step: turn to the camera and fade.
    void UpdateObject() override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Kelmor_Game::Gameplay
