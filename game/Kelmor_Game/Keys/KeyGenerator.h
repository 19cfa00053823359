#pragma once
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/Kelmor_Game/UI/ControlledRandom.h"

namespace Kelmor_Game::Keys {

/// The key draw of a level that can hold a key balloon: when it starts it draws (once per new
/// level, by the streak-limited draw) whether a key balloon floats at one of its points. The
/// level's key row shows exactly when the scene has one.
class KeyGenerator : public UI::ControlledRandom {
public:
    /// The name the draw keeps its streak under.
    static constexpr std::string_view DrawName = "Kelmor_Game.Keys.KeyGenerator";
    /// Name of the node that holds the key points.
    static constexpr std::string_view PointsName = "[ KeysPoints ]";
    /// Keys held at which no key balloon is placed any more (a chest opens at three).
    static constexpr int MostKeysHeld = 3;
    /// The world box the key points tool draws positions in: between the bastions (the
    /// player's stands at x -10, the enemy's at 45) and below the top of the player's arcs,
    /// so a volley at the enemy can pass a key and an aimed one reaches it.
    static constexpr engine::Vector3 PointsMin{4.0f, 9.0f, -2.0f};
    static constexpr engine::Vector3 PointsMax{30.0f, 15.0f, 2.0f};

    /// The generator of the loaded scene, or nullptr in a level without keys.
    static KeyGenerator* Instance() { return instance.Get(); }

    /// The spawned key balloon, or nullptr until the draw places one.
    engine::GameObject* Key() const { return keyObject.Get(); }

    /// Adds a key point at `at`, a node "Point N" under the child named PointsName.
    void AddPoint(engine::Vector3 at);
    /// Replaces the key points with `spawnsCount` new ones at random places in the points box,
    /// under the child named PointsName, and returns their positions. Without game data it only
    /// logs "Start play mode and exit" for each point and returns nothing.
    std::vector<engine::Vector3> SpawnSpawns(int spawnsCount);

    /// The spawned key balloon's node.
    engine::Handle<engine::GameObject> keyObject;
    /// The possible key positions.
    std::vector<engine::Handle<engine::Transform>> points;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Places the key balloon when `state` says so, fewer than three keys are held and there
    /// are points to place it at.
    void OnActive(bool state) override;

private:
    /// The child named PointsName, made when missing.
    engine::Transform& PointsHolder();

    static engine::Handle<KeyGenerator> instance;
};

}  // namespace Kelmor_Game::Keys
