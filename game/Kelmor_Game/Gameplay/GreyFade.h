#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"

namespace Kelmor_Game::Gameplay {

/// The grey of the dead: a fallen archer and a riderless horse end in it.
inline const engine::Color DeadGrey{0.45f, 0.45f, 0.45f, 1.0f};

/// Fades each renderer's colour to DeadGrey: every frame the colour last worked out is
/// applied and the next is lerp(colour, grey, 2 x frame time), until it is grey.
engine::Routine GreyFade(std::vector<engine::Handle<engine::MeshRenderer>> renderers);

}  // namespace Kelmor_Game::Gameplay
