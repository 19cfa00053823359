#include "game/Kelmor_Game/Gameplay/ShootTutorial.h"

#include <algorithm>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/ShootTutorUI.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"
#include "game/Kelmor_Game/Gameplay/TutorGhost.h"
#include "game/Kelmor_Game/Gameplay/TutorTrajectory.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "game/Kelmor_Game/UI/detail/ShowObject.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;
using Template::Scriptable::Prefs;

engine::Handle<ShootTutorial> ShootTutorial::instance;

namespace {

using Kelmor_Game::UI::detail::SetShown;

bool PrivacyShown() {
    const auto* panel = UI::PrivacyWindowAnimations::Instance();
    return panel && panel->isShowed;
}

bool CameraIn(Template::CameraFollow::CameraMode mode) {
    const Template::CameraFollow* camera = Template::CameraFollow::Instance();
    return camera && camera->GetMode() == mode;
}

/// `windows` is the caller's, kept from one frame's look to the next.
bool LevelCovered(std::vector<UI::WindowAnimations*>& windows) {
    const auto* services = Analytics::AnalyticsManager::Instance();
    if (services && services->_lockUI()) return true;
    windows.clear();
    engine::FindObjectsOfType(windows);
    return std::any_of(windows.begin(), windows.end(),
                       [](const UI::WindowAnimations* w) { return w->isShowed; });
}

const BastionMans* EnemyCrew() {
    LevelManager* level = GameManager::CurrentLevel();
    const Gameplay::Bastion* enemy = level ? level->Enemy() : nullptr;
    return enemy ? enemy->GetMans() : nullptr;
}

}  // namespace

void ShootTutorial::Awake() {
    instance = this;
    SubscribeUpdateObject();
    gray = TutorGhost::OffForce;
    detail::SaveStore();
}

void ShootTutorial::Start() {
    // The bomb tutorial shows this hand too.
    ShootTutorUI::Build(*this);
    level = detail::StoredInt(Prefs::CompletedLevels);
    // Past the lessons' levels the hint has nothing to teach.
    if (level >= GhostLevels) {
        SetEnabled(false);
        return;
    }
    isTutor = detail::StoredBool(Prefs::TutorEnd);
    if (isTutor) return;
    if (level < AutoStartLevels) {
        raycasters = true;
        SetShown(sideButtons, false);
        engine::Routines::Start(*this, AutoStart());
    }
    if (level >= GhostLevels) return;
    if (LevelManager* current = GameManager::CurrentLevel())
        player = dynamic_cast<Gameplay::Player_Bastion*>(current->Player());
    Gameplay::Player_Bastion* bastion = player.Get();
    if (!bastion) return;
    bastion->RemoveLastTrajectory();
    if (level == AutoStartLevels) AddToLine();
}

engine::Routine ShootTutorial::AutoStart() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // A new player reads the privacy notice (or waits for the network) before the battle opens.
    std::vector<UI::WindowAnimations*> windows;
    while (LevelCovered(windows)) co_await engine::NextFrame();
    AddToLine();
    // The scene's start has set the board up already; pressing the fight button is what is left.
    if (engine::Button* fight = button.Get()) fight->onClick.Invoke();
}

void ShootTutorial::AddToLine() {
    const Gameplay::Player_Bastion* bastion = player.Get();
    const auto* ghost = bastion ? bastion->GetGameObject().GetComponent<TutorTrajectory>() : nullptr;
    line = ghost ? ghost->Trajectory() : nullptr;
    if (Trajectory* trajectory = line.Get()) {
        trajectory->PrepareDots();
        TutorGhost::Emphasise(*trajectory);
        trajectory->Hide();
    }
    engine::Button* fight = button.Get();
    if (fight && playListener < 0) playListener = fight->onClick.AddListener([this] { OnPlay(); });
}

void ShootTutorial::OnPlay() {
    engine::Routines::Start(*this, LayOutNextFrame());
}

engine::Routine ShootTutorial::LayOutNextFrame() {
    co_await engine::NextFrame();
    AimAtNearest();
}

void ShootTutorial::AimAtNearest() {
    const BastionMans* enemies = EnemyCrew();
    const Gameplay::Player_Bastion* bastion = player.Get();
    if (!enemies || !bastion) return;
    aimedAt = TutorGhost::NearestTo(enemies->arrowmans(), bastion->GetTrajectoryOffcet().x);
    const engine::Handle<Gameplay::Arrowman> target[] = {aimedAt};
    if (const auto chest = TutorGhost::ChestOf(target))
        (level < AutoStartLevels ? force : force1) = TutorGhost::ForceTo(*bastion, *chest);
    LayOut(Prescribed());
}

void ShootTutorial::LayOut(engine::Vector2 with) {
    Trajectory* trajectory = line.Get();
    const Gameplay::Player_Bastion* bastion = player.Get();
    if (!trajectory || !bastion) return;
    trajectory->UpdateDots(bastion->GetTrajectoryOffcet(), with);
    TutorGhost::CollectDots(*trajectory, sprites);
}

std::optional<engine::Vector2> ShootTutorial::PrescribedNow() const {
    if (isTutor || level >= GhostLevels || sprites.empty()) return std::nullopt;
    return Prescribed();
}

bool ShootTutorial::OverUI() const {
    const auto& hitTest = Gameplay::Player_Bastion::canvasRaycaster();
    return raycasters && hitTest && hitTest(engine::Input::MousePosition());
}

void ShootTutorial::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    if (level < GhostLevels && !isTutor && player) Teach();
    Hint();
}

void ShootTutorial::Teach() {
    Gameplay::Player_Bastion& bastion = *player.Get();
    Trajectory* trajectory = line.Get();
    if (trajectory && engine::Input::GetMouseButton(0)) trajectory->Show();
    if (level == AutoStartLevels && !add && CameraIn(Template::CameraFollow::CameraMode::Player))
        MoveOnToSurvivors();
    // Until the ghost is laid out at the fight there is no shot to guide.
    if (sprites.empty()) return;
    // A force between two archers would reach neither: the ghost moves on when its archer falls.
    const Gameplay::Arrowman* aimed = aimedAt.Get();
    if (!aimed || aimed->IsDeath()) AimAtNearest();
    BastionMans* crew = bastion.GetMans();
    // The crew's own scatter, taken once its battle has begun and before the lesson first
    // changes it.
    if (crew && !scatterTaken) {
        const auto [offset, override] = crew->GetOverrideOffcet();
        startRndOffcet = offset;
        startOverride = override;
        scatterTaken = true;
    }
    engine::Color target = gray;
    if (TutorGhost::OnIt(bastion.currentForce, Prescribed())) {
        if (crew) crew->SetRandom(startRndOffcet, startOverride);
        target = TutorGhost::OnForce;
    } else if (crew) {
        // With both thresholds at zero practically every shot goes wild.
        crew->SetRandom(0.0f, 0.0f);
    }
    TutorGhost::EaseDots(sprites, target, engine::Time::DeltaTime());
}

void ShootTutorial::MoveOnToSurvivors() {
    const BastionMans* enemies = EnemyCrew();
    if (!enemies) return;
    int living = 0;
    for (const auto& man : enemies->arrowmans())
        if (man && !man->IsDeath()) ++living;
    if (living > SurvivorsForNewForce) return;
    add = true;
    AimAtNearest();
}

void ShootTutorial::ShowButtons(bool shown) {
    engine::GameObject* battle = buttons.Get();
    engine::Transform* parent = battle ? battle->GetTransform().Parent() : nullptr;
    if (parent) parent->GetGameObject().SetActive(shown);
}

void ShootTutorial::Hint() {
    const LevelManager* current = GameManager::CurrentLevel();
    const bool merging = CameraIn(Template::CameraFollow::CameraMode::Merge);
    const bool playersTurn = current && current->turn == LevelManager::Turn::Player;
    if (merging && playersTurn) return;
    if (!playersTurn) {
        time = 0.0f;
        SetShown(tutor, false);
        ShowButtons(true);
        return;
    }
    if (time >= HintGate && GameManager::GameStage() == Template::Managers::GameStage::Game) {
        SetShown(tutor, true);
        ShowButtons(false);
    }
    if (!engine::Input::GetMouseButtonDown(0) || PrivacyShown()) return;
    // A press on the controls of the first levels ends the wait but leaves the hand showing.
    if (!OverUI()) SetShown(tutor, false);
    time = 0.0f;
    ShowButtons(true);
}

}  // namespace Kelmor_Game
