#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/SpriteId.h"

namespace Kelmor_Game::UI::Skins {

/// One whole look of the player's bastion: the tower model and the podiums under the merge
/// pits, how it stands in the picture studio and how small it is shown as a chest prize.
struct SkinObject {
    /// The tower model and where it stands on the bastion.
    struct TowerOptions {
        /// Template of the tower.
        std::string model;
        /// Local position and Euler angles (degrees) on the bastion.
        engine::Vector3 position{0.0f};
        engine::Vector3 rotation{0.0f};
    };
    /// The podiums of the merge pits and the shifts the board makes for them.
    struct PodiumOptions {
        /// One podium template per merge pit, in pit order.
        std::vector<std::string> podiumLevels;
        /// Added to pit i's podium when pit i is the current one.
        std::vector<engine::Vector3> offcets{engine::Vector3(0.0f), engine::Vector3(-0.5f, 0.0f, 0.0f)};
        /// Added to the archers' parent when pit i is the current one.
        std::vector<engine::Vector3> personsOffcet{engine::Vector3(0.0f), engine::Vector3(0.0f)};
    };
    /// How the tower stands in the picture studio.
    struct PreviewOptions {
        /// Local position, Euler angles (degrees) and scale on the studio's stand.
        engine::Vector3 localPos{0.0f};
        engine::Vector3 localRot{0.0f, 45.0f, 0.0f};
        engine::Vector3 localScale{1.0f};
    };
    /// The chest room's prize display.
    struct ChestOptions {
        /// How much smaller than in the studio the tower is shown as the prize.
        float scaleDivider = 2.0f;
    };

    /// Text-table key of the skin's name.
    std::string name;
    /// The skin's icon.
    engine::SpriteId icon = engine::SpriteId::White;
    /// The skin's rendered picture; the studio draws into it.
    std::shared_ptr<engine::RenderTexture> rnTexture;
    /// The tower, the podiums, the studio placement and the chest prize's size.
    TowerOptions tower;
    PodiumOptions podiums;
    PreviewOptions preview;
    ChestOptions chest;
};

}  // namespace Kelmor_Game::UI::Skins
