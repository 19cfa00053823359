#include "game/Kelmor_Game/UI/PausePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/WindowShell.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::UI {

namespace {

using engine::RectTransform;
using engine::Vector2;

using namespace engine::Anchors;
// As wide as the other windows, so the shell's ribbon sits well inside it.
const Vector2 PanelSize{1000.0f, 1000.0f};
const Vector2 ButtonSize{620.0f, 170.0f};

engine::Button& MenuButton(RectTransform& panel, const char* name, const char* key, const char* color,
                           float y) {
    engine::Button& button = UIBuild::PanelButton(panel, name, "", engine::Colors::FromHex(color), Centre,
                                                  {0.0f, y}, ButtonSize);
    UIBuild::Localize(UIBuild::ButtonLabel(button), key);
    return button;
}

bool PauseKeyPressed() {
    return engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::Input::GetKeyDown(engine::KeyCode::Back);
}

}  // namespace

PausePanel& PausePanel::AddTo(RectTransform& canvas, Template::Managers::UIManager& manager) {
    auto& pause = canvas.GetGameObject().AddComponent<PausePanel>();
    const WindowShell::Shell shell =
        WindowShell::MakeShell(canvas, "Pause Panel", PanelSize, "pause", engine::Colors::FromHex("#3C7BE0"));
    // Shown at once rather than faded in, so the backdrop starts at its dimness; it takes every
    // tap, so nothing behind the panel can be aimed or pressed.
    shell.backdrop->color.w = WindowShell::BackdropAlpha;
    RectTransform& panel = *shell.panel;
    MenuButton(panel, "Resume Button", "resume", "#38C172", 170.0f).onClick.AddListener([&pause] {
        pause.Close();
    });
    MenuButton(panel, "Pause Options Button", "options", "#3D6FB6", -50.0f).onClick.AddListener([&pause] {
        pause.OpenOptions();
    });
    MenuButton(panel, "Quit Button", "quit", "#C0392B", -270.0f).onClick.AddListener([&pause] { pause.Quit(); });
    engine::GameObject& shown = shell.root->GetGameObject();
    shown.SetActive(false);
    pause.panel = &shown;
    pause.ui = &manager;
    return pause;
}

void PausePanel::Update() {
    if (!PauseKeyPressed()) return;
    if (open)
        Close();
    else
        Open();
}

void PausePanel::Open() {
    if (open) return;
    open = true;
    timeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    CancelAim();
    PauseSounds();
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(true);
}

void PausePanel::Close() {
    if (!open) return;
    open = false;
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(false);
    ResumeSounds();
    engine::Time::SetTimeScale(timeScale);
}

void PausePanel::OpenOptions() {
    Close();
    if (Template::Managers::UIManager* manager = ui.Get()) manager->OpenOptions();
}

void PausePanel::Quit() {
    engine::Engine::Current().RequestQuit();
}

void PausePanel::OnDestroy() {
    // A scene that goes while paused must not leave the next one frozen.
    if (open) engine::Time::SetTimeScale(timeScale);
}

void PausePanel::CancelAim() {
    const Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    if (!level) return;
    if (auto* player = dynamic_cast<Gameplay::Player_Bastion*>(level->Player())) player->CancelAim();
}

void PausePanel::PauseSounds() {
    silenced.clear();
    found.clear();
    engine::FindObjectsOfType(found);
    for (engine::AudioSource* source : found) {
        if (!source->IsPlaying()) continue;
        source->Pause();
        silenced.emplace_back(source);
    }
}

void PausePanel::ResumeSounds() {
    for (const engine::Handle<engine::AudioSource>& handle : silenced)
        if (engine::AudioSource* source = handle.Get()) source->UnPause();
    silenced.clear();
}

}  // namespace Kelmor_Game::UI
