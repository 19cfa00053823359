#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;

namespace detail {
class UiDrawList;
class UiGlPass;
}  // namespace detail

/// Keeps the canvases placed and draws them in the Draw phase, after the 3D renderer:
/// world canvases first, then screen canvases, each group by sorting order. Without a
/// GL context (headless) it places and lays out everything but draws nothing.
class UiSystem final : public EngineSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    /// The UI system of the current engine.
    static UiSystem& Get() { return Engine::Current().System<UiSystem>(); }

    void RunPhase(Phase phase) override;
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Fits screen canvases to the window, runs layouts that need it and places every
    /// element (done before the pointer is tested and before drawing).
    void UpdateCanvases();
    /// Root canvases in drawing order, as of the last update.
    const std::vector<Canvas*>& Canvases() const { return ordered; }
    /// Collects this frame's triangles (the Draw phase does this before drawing).
    void BuildDrawList();
    const detail::UiDrawList& DrawList() const { return *drawList; }

    /// Gives the shown text of a key, or nullptr when it has none.
    using TextSource = std::function<const std::string*(std::string_view key)>;
    /// Installs the game's text table, so the engine's own screens speak its language.
    void SetTextSource(TextSource source) { textSource = std::move(source); }
    /// The installed source's text of `key`, else `fallback`.
    std::string_view Text(std::string_view key, std::string_view fallback) const;

private:
    void SortCanvases();
    void AddCanvasTriangles(Canvas& canvas);

    std::vector<Canvas*> registered;
    std::vector<Canvas*> ordered;
    UiMesh scratch;
    std::unique_ptr<detail::UiDrawList> drawList;
    std::unique_ptr<detail::UiGlPass> glPass;
    TextSource textSource;
};

}  // namespace engine
