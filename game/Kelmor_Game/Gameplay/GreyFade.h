#pragma once
#include <span>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"

namespace Kelmor_Game::Gameplay {

/// The tint of the dead, over their colours drawn fully grey: a light stone that stays
/// told apart from the living at a glance.
inline const engine::Color DeadGrey{0.85f, 0.85f, 0.85f, 1.0f};

/// Fades each renderer to stone grey: every frame its desaturation goes lerp(d, 1,
/// 2 x frame time) and its colour toward DeadGrey at the same pace, until it is grey.
/// `renderers` is the dead figure's own list; it must outlive the fade (the figure
/// owns both), so nothing is copied when someone dies.
engine::Routine GreyFade(std::span<const engine::Handle<engine::MeshRenderer>> renderers);

}  // namespace Kelmor_Game::Gameplay
