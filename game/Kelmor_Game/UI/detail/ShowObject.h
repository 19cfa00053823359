#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Kelmor_Game::UI::detail {

/// Shows or hides the object behind `object`; a handle gone empty is left alone.
inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace Kelmor_Game::UI::detail
