#include "game/Kelmor_Game/UI/ArcherLevelBadges.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::UI {

namespace {

namespace UiKit = engine::UiKit;
using engine::Vector2;

using namespace engine::Anchors;
// Round while it shows one digit; a longer number widens it into a capsule.
constexpr float Diameter = 88.0f;
constexpr float FontSize = 50.0f;
// The least room between the number and the badge's ends, a touch over what the windows keep.
constexpr float NumberRoom = 26.0f;
// Above the archer's head, in the archer's own height units.
constexpr float HeadClearance = 2.05f;
// Below the level's screens, so windows and the pause cover the badges.
constexpr int SortingOrder = -1;

int Cells(const MergetPit& pit) {
    const auto span = [](Vector2 range) { return static_cast<int>(range.y - range.x) + 1; };
    return span(pit.XSize) * span(pit.ZSize);
}

bool MergeView() {
    const Template::CameraFollow* follow = Template::CameraFollow::Instance();
    return !follow || follow->GetMode() == Template::CameraFollow::CameraMode::Merge;
}

}  // namespace

ArcherLevelBadges& ArcherLevelBadges::AddTo(Merger& board) {
    auto& badges = board.GetGameObject().AddComponent<ArcherLevelBadges>();
    badges.board = &board;
    engine::RectTransform& root = engine::RectTransform::Create("Archer Levels");
    auto& canvas = root.GetGameObject().AddComponent<engine::Canvas>();
    canvas.sortingOrder = SortingOrder;
    root.GetGameObject().AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
    badges.canvas = &root;
    return badges;
}

void ArcherLevelBadges::Start() {
    int cells = 0;
    if (const Merger* found = board.Get())
        for (const MergetPit& pit : found->pits) cells = std::max(cells, Cells(pit));
    // A merge holds both archers and the one they become for a moment.
    BuildPool(cells + 1);
}

void ArcherLevelBadges::BuildPool(int size) {
    auto* root = dynamic_cast<engine::RectTransform*>(canvas.Get());
    if (!root) return;
    badges.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        engine::Image& disc = UiKit::Picture(*root, "Badge", engine::SpriteId::Bar, {0.0f, 0.0f},
                                             {0.0f, 0.0f}, Vector2(Diameter), engine::Colors::FromHex("#1B2340"));
        disc.raycastTarget = false;
        engine::TextLabel& label = UiKit::Label(disc.GetRectTransform(), "Level", "", FontSize, Centre,
                                                {0.0f, 0.0f}, Vector2(Diameter), Look::Label);
        label.GetRectTransform().Stretch();
        label.raycastTarget = false;
        disc.GetGameObject().SetActive(false);
        badges.push_back({&disc.GetRectTransform(), &label, 0});
    }
}

void ArcherLevelBadges::LateUpdate() {
    const Merger* found = board.Get();
    const engine::Camera* camera = Template::Managers::GameManager::Camera();
    int used = 0;
    if (found && camera && MergeView()) {
        for (const engine::Handle<Gameplay::ArrowmanData>& unit : found->unitPoses) {
            const Gameplay::ArrowmanData* archer = unit.Get();
            if (!archer || archer->GetGameObject().IsDestroyPending() || used >= static_cast<int>(badges.size()))
                continue;
            const engine::Transform& at = archer->GetGameObject().GetTransform();
            const engine::Vector3 head = at.Position() + at.Up() * (HeadClearance * at.LossyScale().y);
            const engine::Vector3 screen = camera->WorldToScreenPoint(head);
            if (screen.z <= 0.0f) continue;
            Place(badges[static_cast<size_t>(used++)], screen, archer->level);
        }
    }
    for (int i = used; i < inUse; ++i)
        if (engine::RectTransform* rect = badges[static_cast<size_t>(i)].rect.Get()) rect->GetGameObject().SetActive(false);
    inUse = used;
}

void ArcherLevelBadges::Place(Badge& badge, engine::Vector3 screen, int level) {
    engine::RectTransform* rect = badge.rect.Get();
    if (!rect) return;
    rect->GetGameObject().SetActive(true);
    rect->SetPosition({screen.x, screen.y, 0.0f});
    if (badge.shown == level) return;
    badge.shown = level;
    std::array<char, 12> digits{};
    const auto written = fmt::format_to_n(digits.data(), digits.size(), "{}", level);
    engine::TextLabel* label = badge.label.Get();
    if (!label) return;
    label->SetText(std::string_view(digits.data(), static_cast<size_t>(written.size)));
    rect->SetSizeDelta({std::max(Diameter, label->PreferredWidth() + 2.0f * NumberRoom), Diameter});
}

}  // namespace Kelmor_Game::UI
