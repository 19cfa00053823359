#pragma once
#include <array>
#include <functional>
#include <optional>

#include "app/bot/NaiveAimer.h"
#include "app/bot/ScreenEye.h"
#include "engine/core/Math.h"

namespace Kelmor_Game::Gameplay {
class Bastion;
}

namespace Bot {

class BotFinger;

/// The bot's aim when it knows nothing of the level: it learns the full draw from the preview
/// and the elevation from where its volleys come down beside the enemy on screen.
class NaiveShooter {
public:
    explicit NaiveShooter(BotFinger& finger) : finger(finger) {}

    /// Where to put the finger down for the next volley: on the field (`onUi` false there),
    /// with the most room in the window for the drag back.
    engine::Vector2 PressPoint(const std::function<bool(engine::Vector2)>& onUi) const;
    /// With the finger pressed at `press`: where to drag it for the next volley. The first
    /// time it draws slowly longer until the preview stops growing, to find the full draw;
    /// before a battle's first miss it swings the preview until its curve runs into the enemy.
    engine::Vector2 DragEnd(const Kelmor_Game::Gameplay::Bastion& player,
                            const Kelmor_Game::Gameplay::Bastion& enemy, engine::Vector2 press);
    /// Watches the volley just released until `over` holds, and learns from where it came down.
    void Watch(const Kelmor_Game::Gameplay::Bastion& player, const Kelmor_Game::Gameplay::Bastion& enemy,
               const std::function<bool()>& over);
    /// A new battle begins: what was seen of the last field is forgotten (NaiveAimer::NewBattle);
    /// the full draw is kept.
    void NewBattle() {
        aimer.NewBattle();
        volleys = 0;
    }

private:
    /// How one arrow of the volley passed the enemy: where it was last seen against the
    /// enemy in the same frame, and how high above the enemy it went by, once it has.
    struct Landing {
        const void* id = nullptr;
        engine::Vector2 fromEnemy{0.0f};
        bool passed = false;
        float passHeight = 0.0f;
        /// It was first seen already past the enemy, so how it went by is not known.
        bool unseen = false;
        /// Pixels above the enemy it went by; an arrow that came down first counts as far short
        /// as it was from the enemy.
        float MissPixels() const;
    };
    static constexpr int MaxArrows = 64;

    float LearnFullDraw(const Kelmor_Game::Gameplay::Bastion& player, engine::Vector2 press,
                        engine::Vector2 back);
    float DrawLength(engine::Vector2 press, engine::Vector2 back) const;
    float ArcGuess(const Kelmor_Game::Gameplay::Bastion& player, const Kelmor_Game::Gameplay::Bastion& enemy,
                   engine::Vector2 press);
    std::optional<float> ArcMiss(const Kelmor_Game::Gameplay::Bastion& player,
                                 const Kelmor_Game::Gameplay::Bastion& enemy, engine::Vector2 press,
                                 float degrees);
    ScreenEye::PreviewLooks SettledPreview(const Kelmor_Game::Gameplay::Bastion& player);
    void Track(const Kelmor_Game::Gameplay::Bastion& player, engine::Vector2 enemyPixel);
    /// Arrows of the volley whose way past the enemy was seen.
    int Judged() const;
    float MeanMiss() const;

    BotFinger& finger;
    NaiveAimer aimer;
    float fullDraw = 0.0f;
    ScreenEye::EnemyLooks before;
    std::array<ScreenEye::ArrowSeen, MaxArrows> seen{};
    std::array<engine::Vector2, ScreenEye::MaxPreviewDots> dots{};
    std::array<Landing, MaxArrows> landings{};
    int landed = 0;
    int volleys = 0;
};

}  // namespace Bot
