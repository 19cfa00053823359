#include "app/bot/BotPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/bot/BalloonAim.h"
#include "app/bot/BombAim.h"
#include "app/bot/BotChests.h"
#include "app/bot/BotMissions.h"
#include "app/bot/BotRoulette.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/Bomb/BombProjectile.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/Level4Tutorial.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Kelmor_Game/Gameplay/ShootTutorial.h"
#include "game/Kelmor_Game/Gameplay/ShotSolver.h"
#include "game/Kelmor_Game/Gameplay/TutorGhost.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Managers/UIManager.h"

namespace Bot {

using Kelmor_Game::BastionMans;
using Kelmor_Game::Gameplay::Arrowman;
namespace ShotSolver = Kelmor_Game::Gameplay::ShotSolver;
using Kelmor_Game::Gameplay::Player_Bastion;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {
constexpr float LoadSeconds = 30.0f;
// Long enough for a level that starts its battle by itself to have done so.
constexpr float SelfStartSeconds = 0.2f;
constexpr float TapSeconds = 15.0f;
// Taps of a result button before the bot gives up on leaving the screen.
constexpr int ResultTaps = 3;
// A battle that runs this long has stalled.
constexpr float BattleSeconds = 900.0f;
// The privacy panel slides in before its buttons take taps.
constexpr float PanelSlideSeconds = 0.6f;
// A player looks at the field a moment before drawing.
constexpr float ThinkSeconds = 0.3f;
// ... once the view has come back to the crew, or this long after the turn came.
constexpr float CameraReturnSeconds = 4.0f;
// Long enough for the aim to settle on the drag's force.
constexpr float HoldSeconds = 1.2f;
constexpr int DragFrames = 12;
// Long enough after the release for the camera to take up the volley.
constexpr float VolleySeconds = 0.5f;
// The result screens grow in before a player reads them.
constexpr float ResultSettleSeconds = 0.8f;
// Beyond full power, so that the shot is not scattered as a weak one.
constexpr float OverDraw = 1.15f;
constexpr float SteepestDegrees = 80.0f;
// Above the minimum elevation, so that the shot is not scattered as a flat one.
constexpr float ElevationMargin = 0.5f;
// Projectiles leave two units above an archer; the target is hit at the chest.
constexpr engine::Vector3 LaunchOffset{0.0f, 2.0f, 0.0f};
constexpr engine::Vector3 ChestOffset{0.0f, 1.0f, 0.0f};
// A bomb's blast is at its brightest this long after it goes off.
constexpr float BlastPeakSeconds = 0.12f;
// A bomb comes down well within this.
constexpr float BombFlightSeconds = 6.0f;

const Arrowman* LivingArcher(const BastionMans& crew) {
    for (const auto& handle : crew.Arrowmans) {
        const Arrowman* man = handle.Get();
        if (man && man->data && !man->data->isDead && man->data->Health() > 0) return man;
    }
    return nullptr;
}

engine::Vector3 CrewCentre(const BastionMans& crew) {
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& handle : crew.Arrowmans) {
        if (const Arrowman* man = handle.Get()) {
            sum += man->GetGameObject().GetTransform().Position();
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

engine::Vector2 DragEnd(const Player_Bastion& player, float degrees) {
    const float length = player.FullDragPixels() * OverDraw;
    const float a = glm::radians(degrees);
    return player.startPoint - length * engine::Vector2(std::cos(a), std::sin(a));
}

/// The volley's bombs have all come down and their blasts are still showing.
bool BombGoingOff() {
    std::vector<Kelmor_Game::Bomb::BombProjectile*> bombs;
    engine::FindObjectsOfType(bombs);
    const auto wentOff = [](const Kelmor_Game::Bomb::BombProjectile* bomb) {
        const engine::GameObject* ball = bomb->model.Get();
        return !bomb->actived && ball && !ball->ActiveSelf();
    };
    const auto flying = [](const Kelmor_Game::Bomb::BombProjectile* bomb) { return bomb->actived; };
    return std::any_of(bombs.begin(), bombs.end(), wentOff) &&
           std::none_of(bombs.begin(), bombs.end(), flying);
}

bool Shown(const engine::Handle<engine::GameObject>& screen) {
    const engine::GameObject* object = screen.Get();
    return object && object->ActiveInHierarchy();
}

/// The win or the lose screen is up; looked at every frame, so it asks the level UI
/// instead of searching the scene by name.
bool ResultShown() {
    const Template::Managers::UIManager* ui = Template::Managers::UIManager::Instance();
    return ui && (Shown(ui->winUI) || Shown(ui->deathUI));
}

std::optional<engine::Vector2> LessonForce() {
    if (const auto* shooting = Kelmor_Game::ShootTutorial::Instance())
        if (auto force = shooting->PrescribedNow()) return force;
    if (const auto* groups = Level4Tutorial::Instance()) return groups->PrescribedNow();
    return std::nullopt;
}

bool BattleStarted() {
    const LevelManager* level = GameManager::CurrentLevel();
    return level && level->gameStage == LevelManager::GameStage::Game;
}

bool LevelUp() {
    const LevelManager* level = GameManager::CurrentLevel();
    return level && level->gameStage == LevelManager::GameStage::Merge &&
           engine::GameObject::Find("Start Button");
}
}  // namespace

bool BotPlayer::TapWhenReachable(const char* name, float seconds) {
    return finger.WaitUntil([&] { return finger.Tap(name); }, seconds);
}

bool BotPlayer::LeaveResultScreen(const char* button, LevelReport& report) {
    for (int attempt = 0; attempt < ResultTaps; ++attempt) {
        if (!TapWhenReachable(button, TapSeconds)) return false;
        // A window may ask for a rating first; closing it hands the result screen back. The
        // chest room may come between a win and the next level.
        bool roomPlayed = false;
        const bool settled = finger.WaitUntil(
            [&] {
                if (!roomPlayed && BotChests::Visit(finger, report)) roomPlayed = true;
                return LevelUp() || finger.Tap("Rate Close");
            },
            LoadSeconds);
        if (settled && LevelUp()) return true;
    }
    return false;
}

void BotPlayer::AcceptPrivacyIfShown() {
    const auto* panel = Kelmor_Game::UI::PrivacyWindowAnimations::Instance();
    if (!panel || !panel->isShowed || !engine::GameObject::Find("Accept")) return;
    finger.WaitSeconds(PanelSlideSeconds);
    // The panel may also go by itself, when the ads service reports consent meanwhile.
    const bool closed = finger.WaitUntil(
        [&] { return !engine::GameObject::Find("Accept") || finger.Tap("Accept"); }, TapSeconds);
    if (!closed)
        spdlog::warn("bot: the privacy panel's Accept stayed covered by '{}'", finger.TopAt("Accept"));
}

LevelReport BotPlayer::PlayLevel() {
    LevelReport report;
    if (!finger.WaitUntil(LevelUp, LoadSeconds)) {
        const LevelManager* level = GameManager::CurrentLevel();
        report.name = engine::SceneManager::ActiveScene().Name();
        report.fault = fmt::format(
            "no Start button came up (level manager {}, stage {}, turn {})", level ? "present" : "absent",
            level ? static_cast<int>(level->gameStage) : -1, level ? static_cast<int>(level->turn) : -1);
        return report;
    }
    report.name = engine::SceneManager::ActiveScene().Name();
    bombsThrown = 0;
    // The first level starts its battle by itself once nothing covers it: there is no board
    // to arrange.
    AcceptPrivacyIfShown();
    finger.WaitSeconds(SelfStartSeconds);
    if (!BattleStarted()) BotMissions::Collect(finger, report);
    const BotArmy::Outcome army = BattleStarted() ? BotArmy::Outcome{} : this->army.Prepare();
    report.bought = army.bought;
    report.byVideo = army.byVideo;
    report.merges = army.merges;
    report.offered = army.offered;
    report.extended = army.extended;
    report.armyLevel = BotArmy::HighestLevel();
    if (!army.fault.empty()) {
        report.fault = army.fault;
        return report;
    }
    // The privacy panel may slide in over the level a moment after it came up. The first
    // levels start their battle by themselves.
    const bool started = finger.WaitUntil(
        [&] {
            AcceptPrivacyIfShown();
            return BattleStarted() || finger.Tap("Start Button");
        },
        TapSeconds);
    if (!started) {
        report.fault = fmt::format("the Start button stayed covered by '{}'", finger.TopAt("Start Button"));
        return report;
    }
    if (naive) naive->NewBattle();
    LevelManager* level = GameManager::CurrentLevel();
    const double start = finger.Seconds();
    const double end = start + BattleSeconds;
    while (!ResultShown()) {
        if (finger.Seconds() >= end || level != GameManager::CurrentLevel()) {
            report.fault = "the battle never reached a result screen";
            return report;
        }
        if (ReadyToShoot(*level)) {
            finger.WaitForTheView(CameraReturnSeconds);
            finger.WaitSeconds(ThinkSeconds);
            if (ReadyToShoot(*level) && Shoot(*level)) ++report.turns;
        } else {
            finger.Wait();
        }
    }
    report.seconds = finger.Seconds() - start;
    report.bombs = bombsThrown;
    const BombAim::Structures structures = BombAim::Count();
    report.loosened = structures.loosened;
    report.downed = structures.downed;
    const BalloonAim::Tally air = BalloonAim::Count();
    report.balloons = air.balloons;
    report.key = air.key;
    const Template::Managers::UIManager* ui = Template::Managers::UIManager::Instance();
    report.won = ui && Shown(ui->winUI);
    finger.WaitSeconds(ResultSettleSeconds);
    Moment(report.won ? Win : Lose);
    if (report.won) BotRoulette::Play(finger, report);
    const char* button = report.won ? "Next Button" : "Restart Button";
    // The result screens grow in; their buttons are found once they are up.
    if (!finger.WaitUntil([button] { return engine::GameObject::Find(button) != nullptr; }, TapSeconds)) {
        report.fault =
            fmt::format("the {} screen came up without its {}", report.won ? "win" : "lose", button);
        return report;
    }
    if (!LeaveResultScreen(button, report))
        report.fault = fmt::format("{} did not lead on (covered by '{}')", button, finger.TopAt(button));
    return report;
}

bool BotPlayer::ReadyToShoot(const LevelManager& level) const {
    const auto* player = dynamic_cast<const Player_Bastion*>(level.Player());
    return player && level.gameStage == LevelManager::GameStage::Game &&
           level.turn == LevelManager::Turn::Player && player->IsActiveAndEnabled() && !player->Locker() &&
           !player->IsThrowed && !player->GetWait();
}

engine::Vector2 BotPlayer::PressPoint(const Player_Bastion& player) const {
    // Low on the right of the field leaves room to drag back and up without leaving the screen.
    constexpr std::array<engine::Vector2, 4> Candidates{
        {{400.0f, 600.0f}, {380.0f, 700.0f}, {420.0f, 500.0f}, {300.0f, 650.0f}}};
    for (const engine::Vector2& point : Candidates) {
        if (!player.raycaster || !player.raycaster(point)) return point;
    }
    return Candidates.front();
}

engine::Vector2 BotPlayer::SolvedDragEnd(const Player_Bastion& player, engine::Vector3 target) const {
    const BastionMans& crew = *player.GetMans();
    const auto forceAt = [&](float degrees) {
        return player.ForceAt(DragEnd(player, degrees)) + crew.forceOffcet + Arrowman::ThrowBoost;
    };
    const float lowest = player.minimumAngle + ElevationMargin;
    float degrees =
        ShotSolver::Elevation(CrewCentre(crew) + LaunchOffset, target, forceAt, lowest, SteepestDegrees);
    if (aimError > 0.0f) degrees += engine::Random::Range(-aimError, aimError);
    return DragEnd(player, std::clamp(degrees, lowest, SteepestDegrees));
}

bool BotPlayer::Shoot(LevelManager& level) {
    auto* player = dynamic_cast<Player_Bastion*>(level.Player());
    const Kelmor_Game::Gameplay::Bastion* enemy = level.Enemy();
    const BastionMans* enemies = enemy ? enemy->GetMans() : nullptr;
    const Arrowman* target = enemies ? LivingArcher(*enemies) : nullptr;
    if (!player || !player->GetMans() || !target) return false;
    const bool bomb = !naive && ArmBomb(*player);
    const std::optional<engine::Vector3> bombAt = bomb ? BombAim::Target(*enemies) : std::nullopt;
    const std::optional<engine::Vector3> airAt = bomb || naive ? std::nullopt : BalloonAim::Target(level);
    const engine::Vector3 aimAt = bombAt  ? *bombAt
                                  : airAt ? *airAt
                                          : target->GetGameObject().GetTransform().Position() + ChestOffset;
    const auto onUi = [player](engine::Vector2 point) {
        return player->raycaster && player->raycaster(point);
    };
    const engine::Vector2 press = naive ? naive->PressPoint(onUi) : PressPoint(*player);
    finger.Press(press);
    if (!player->cliked) return false;
    // A lesson's ghost shows the force to aim with; a player follows it.
    const std::optional<engine::Vector2> lesson = naive || bomb ? std::nullopt : LessonForce();
    const engine::Vector2 dragEnd = naive    ? naive->DragEnd(*player, *enemy, press)
                                    : lesson ? Kelmor_Game::TutorGhost::DragFor(*player, *lesson)
                                             : SolvedDragEnd(*player, aimAt);
    finger.Drag(dragEnd, DragFrames);
    Moment(AimStart);
    finger.StepSeconds(HoldSeconds);
    Moment(AimHeld);
    finger.Release();
    if (bomb) {
        ++bombsThrown;
        WatchBomb();
        return true;
    }
    finger.WaitSeconds(VolleySeconds);
    Moment(Volley);
    if (naive)
        naive->Watch(*player, *enemy,
                     [&] { return level.turn != LevelManager::Turn::Player || ResultShown(); });
    return true;
}

bool BotPlayer::ArmBomb(Player_Bastion& player) {
    auto* selector = player.GetComponent<Kelmor_Game::BulletSelector>();
    if (!selector || Kelmor_Game::Bomb::BombAdder::BombsCount() <= 0) return false;
    constexpr int Bomb = Kelmor_Game::SelectedBullet::BombID;
    if (selector->GetBullet() != Bomb && BotFinger::Reachable("Bomb Button")) {
        Moment(BombReady);
        finger.Tap("Bomb Button");
    }
    return selector->GetBullet() == Bomb;
}

void BotPlayer::WatchBomb() {
    finger.WaitSeconds(VolleySeconds);
    Moment(BombFlight);
    if (!finger.WaitUntil(BombGoingOff, BombFlightSeconds)) return;
    finger.StepSeconds(BlastPeakSeconds);
    Moment(Blast);
}

}  // namespace Bot
