#pragma once
// The parts every pop-up panel of the level canvas shares: a full-screen shell holding the
// panel's behaviour, a dimmed backdrop, and the panel with its shadow, body and title ribbon.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Image;
}  // namespace engine

namespace Kelmor_Game::UI {
class WindowAnimations;
}  // namespace Kelmor_Game::UI

namespace Kelmor_Game::UI::WindowShell {

/// How dark the backdrop gets while a panel is open.
inline constexpr float BackdropAlpha = 0.72f;

/// What MakeShell built.
struct Shell {
    engine::RectTransform* root = nullptr;
    engine::Image* backdrop = nullptr;
    engine::RectTransform* panel = nullptr;
};

/// A shell named `name` on `canvas` with a panel of `panelSize` whose ribbon, tinted
/// `ribbon`, shows the text of `titleKey`.
Shell MakeShell(engine::RectTransform& canvas, std::string_view name, engine::Vector2 panelSize,
                std::string_view titleKey, const engine::Color& ribbon);

/// A close button `name` at the panel's top-right corner; a tap beside the panel closes it too.
void AddCloseControls(const Shell& shell, std::string_view name, WindowAnimations& window);

/// Puts the panel behaviour `Window` (a WindowAnimations) on the shell and hands it its parts.
template <class Window>
Window& Attach(const Shell& shell) {
    auto& window = shell.root->GetGameObject().AddComponent<Window>();
    window.background = shell.backdrop;
    window.window = shell.panel;
    window.alpha = BackdropAlpha;
    return window;
}

}  // namespace Kelmor_Game::UI::WindowShell
