#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/Display.h"
#include "engine/ui/detail/UiDrawList.h"
#include "engine/ui/detail/UiGlPass.h"

namespace engine {

namespace {
/// World canvases draw under screen canvases; within each, lower sorting orders first.
bool DrawsBefore(const Canvas* a, const Canvas* b) {
    const bool aScreen = a->renderMode == RenderMode::ScreenSpaceOverlay;
    const bool bScreen = b->renderMode == RenderMode::ScreenSpaceOverlay;
    // A world canvas with order 10 still comes before a screen canvas with order 0.
    if (aScreen != bScreen) return !aScreen;
    return a->sortingOrder < b->sortingOrder;
}

/// A canvas inside another canvas draws as part of it.
bool IsRoot(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return !parent || !Canvas::Of(*parent);
}
}  // namespace

UiSystem::UiSystem(Engine& engine)
    : drawList(std::make_unique<detail::UiDrawList>()), glPass(std::make_unique<detail::UiGlPass>()) {
    detail::EnsureRendererFirst(engine);
    engine.RunInPhase(Phase::Draw, *this);
    engine.System<EventSystem>();
}

UiSystem::~UiSystem() = default;

void UiSystem::Add(Canvas& canvas) {
    // A second entry would draw the canvas twice.
    if (std::find(registered.begin(), registered.end(), &canvas) == registered.end())
        registered.push_back(&canvas);
}

// Clears both lists, since ordered keeps its pointers until the next sort and a destroyed canvas
// must not stay in it.
void UiSystem::Remove(Canvas& canvas) {
    registered.erase(std::remove(registered.begin(), registered.end(), &canvas), registered.end());
    ordered.erase(std::remove(ordered.begin(), ordered.end(), &canvas), ordered.end());
}

void UiSystem::SortCanvases() {
    ordered.clear();
    for (Canvas* canvas : registered) {
        if (IsRoot(*canvas)) ordered.push_back(canvas);
    }
    // Insertion sort: stable, allocation-free and quick for a handful of canvases.
    for (size_t i = 1; i < ordered.size(); ++i) {
        // A canvas moves forward only past one it strictly precedes, so equal ones keep the order
        // they registered in.
        for (size_t j = i; j > 0 && DrawsBefore(ordered[j], ordered[j - 1]); --j)
            std::swap(ordered[j], ordered[j - 1]);
    }
}

void UiSystem::UpdateCanvases() {
    SortCanvases();
    const Vector2 screen = detail::ScreenPixels();
    auto layout = [](RectTransform& element, const detail::WalkState&) {
        if (auto* group = element.GetGameObject().GetComponent<LayoutGroup>();
            group && group->IsActiveAndEnabled()) {
            group->RebuildIfNeeded();
        }
    };
    for (Canvas* canvas : ordered) {
        // Fitting and refreshing come first so that the walk lays out children against the
        // canvas's current rectangle.
        canvas->FitToScreen(screen);
        canvas->GetRectTransform().Refresh();
        detail::WalkCanvas(*canvas, layout);
    }
}

void UiSystem::AddCanvasTriangles(Canvas& canvas) {
    Matrix4 viewProjection;
    Vector2 viewport;
    // A canvas that gives no view projection adds nothing to the draw list.
    if (!canvas.ViewProjection(viewProjection, viewport)) return;
    const int view = drawList->AddView(viewProjection);
    const float pixelsPerUnit = canvas.PixelsPerUnit();
    const bool snap = canvas.renderMode == RenderMode::ScreenSpaceOverlay;
    auto draw = [&](RectTransform& element, const detail::WalkState& state) {
        auto* graphic = element.GetGameObject().GetComponent<Graphic>();
        // Disabled, fully transparent and fully clipped graphics are dropped before the work of
        // filling a mesh.
        if (!graphic || !graphic->IsActiveAndEnabled() || state.group.alpha <= 0.0f) return;
        if (state.clipped && (state.clip.width <= 0.0f || state.clip.height <= 0.0f)) return;
        // One mesh is reused for each graphic in turn, so nothing may rely on its contents after
        // Append() returns.
        scratch.Clear();
        graphic->PopulateMesh(scratch, pixelsPerUnit);
        drawList->Append(scratch, element.LocalToWorldMatrix(), state.group.alpha, view,
                         state.clipped ? &state.clip : nullptr, snap);
    };
    detail::WalkCanvas(canvas, draw);
}

void UiSystem::BuildDrawList() {
    drawList->Clear();
    for (Canvas* canvas : ordered) AddCanvasTriangles(*canvas);
}

void UiSystem::RunPhase(Phase phase) {
    // Returning here skips layout as well as drawing, so both wait for a drawn frame with a
    // current GL context.
    if (phase != Phase::Draw || !Engine::Current().FrameDrawn() || !detail::UiGlPass::ContextCurrent())
        return;
    UpdateCanvases();
    BuildDrawList();
    glPass->Draw(*drawList, detail::ScreenPixels());
}

std::string_view UiSystem::Text(std::string_view key, std::string_view fallback) const {
    const std::string* found = textSource ? textSource(key) : nullptr;
    return found && !found->empty() ? std::string_view(*found) : fallback;
}

}  // namespace engine
