#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

class Merger;

/// Writes the player's army (level and cell of every archer under this object) into the
/// store's `Saves` key and rebuilds it when a level scene starts.
class SaveLoad : public Template::Managers::InitObject {
public:
    /// One saved archer.
    struct Unit {
        /// The archer's cell (x, z); the second coordinate is stored as "y".
        glm::ivec2 pos{0};
        /// The archer's level, 1 the lowest.
        int level = 1;
    };

    /// The stored army.
    struct SaveData {
        std::vector<Unit> units;

        /// The stored text, `{"units":[{"pos":{"x":0,"y":0},"level":1}]}`, without white space.
        std::string ToJson() const;
        /// Reads the stored text; nullopt when it is not such a JSON object.
        static std::optional<SaveData> FromJson(std::string_view text);
    };

    /// File in the data folder where a stored army that could not be read is kept.
    static constexpr const char* BrokenSavesFile = "Saves.broken.json";

    /// The army save of the current scene.
    static SaveLoad* Instance() { return instance.Get(); }

    /// Publishes the army save and starts restoring the stored army.
    void StartObject() override;
    /// Saves the army one frame from now; skipped while an unreadable stored army is held.
    void Save();
    /// The player changed the army: an unreadable stored army may now be replaced; saves.
    void ArmyChanged();
    /// Disables and destroys every archer below this object.
    void Clear();
    /// Rebuilds the army from a stored text; false (nothing changed) when it cannot be read.
    bool LoadFromFile(std::string_view json);
    /// The army the player built, in hierarchy order; archers fallen in battle count.
    SaveData Collect() const;

    /// The merge board that spawns the archers.
    engine::Handle<Merger> merger;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine SaveRoutine();
    engine::Routine LoadRoutine();
    void KeepBrokenSave(const std::string& text);
    void WriteArmy();

    static engine::Handle<SaveLoad> instance;
    bool saving = false;
    bool holdStored = false;
};

}  // namespace Kelmor_Game
