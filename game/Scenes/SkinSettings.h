#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DataProblem.h"
#include "game/Kelmor_Game/UI/Skins/SkinObject.h"

namespace Scenes {

/// The bastion skins' designer values (data/skins.json): for each skin its name, the shape
/// and colours of its tower, the colours of its podiums, the shifts of each merge pit, how
/// it stands in the picture studio and how small it is shown as a chest prize.
struct SkinSettings {
    /// The shapes a tower can be built in.
    enum class TowerStyle { Keep, Stone, Timber, Ice, Gold, Dark, Sand };

    /// How a skin's tower looks.
    struct TowerLook {
        /// The tower's shape.
        TowerStyle style = TowerStyle::Keep;
        /// Walls, bands and trimmings, and the tops (roofs, spikes, crystals).
        engine::Color body{0.56f, 0.6f, 0.69f, 1.0f};
        engine::Color trim{0.44f, 0.48f, 0.56f, 1.0f};
        engine::Color top{0.35f, 0.39f, 0.47f, 1.0f};
    };
    /// How a skin's podiums look: the slab and its two cell tiles.
    struct PodiumLook {
        /// Colours of the slab and of its two kinds of cells.
        engine::Color frame{0.48f, 0.35f, 0.24f, 1.0f};
        engine::Color light{0.79f, 0.64f, 0.42f, 1.0f};
        engine::Color dark{0.7f, 0.56f, 0.34f, 1.0f};
    };
    /// What the board shifts when one pit is the current one.
    struct PitShift {
        /// Added to the pit's podium and to the archers' parent.
        engine::Vector3 offcet{0.0f};
        engine::Vector3 personsOffcet{0.0f};
    };
    /// One skin.
    struct Skin {
        /// Text-table key of the skin's name.
        std::string name;
        /// The tower's shape and colours.
        TowerLook tower;
        /// The tower's place on the bastion.
        engine::Vector3 position{0.0f};
        engine::Vector3 rotation{0.0f};
        /// The podiums' colours.
        PodiumLook podium;
        /// One entry per merge pit; missing pits are not shifted.
        std::vector<PitShift> pits;
        /// The studio placement and the chest prize's size.
        Kelmor_Game::UI::Skins::SkinObject::PreviewOptions preview;
        Kelmor_Game::UI::Skins::SkinObject::ChestOptions chest;
    };

    /// The data file, under the data folder.
    static constexpr const char* File = "skins.json";

    /// Every skin; skin 0 is owned from the start.
    std::vector<Skin> skins;

    /// Reads the file, adding a problem for each mistake; unreadable fields keep their defaults.
    static SkinSettings Load(engine::DataProblems& problems);
    /// The shipped file, read once; its problems are logged.
    static const SkinSettings& Shipped();

    /// Name of skin `skin`'s tower template.
    static std::string TowerName(int skin);
    /// Name of skin `skin`'s podium template of merge pit `pit`.
    static std::string PodiumName(int skin, int pit);
    /// The skins as the bastion holds them, with their templates named for `pits` merge pits
    /// and a picture of `pictureSize` pixels each.
    std::vector<Kelmor_Game::UI::Skins::SkinObject> Objects(int pits, int pictureSize) const;
};

}  // namespace Scenes
