#include "game/Kelmor_Game/UI/UIKeyCounter.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::UI {

using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

engine::Handle<UIKeyCounter> UIKeyCounter::instance;

namespace {

// Near zero rather than zero, so the scale stays invertible while the key is too small to see.
constexpr float Hidden = 0.001f;
constexpr float GrowSeconds = 0.2f;
constexpr float PunchSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.2f;

int KeysHeld() {
    return Template::Managers::GameManager::Store().GetPref(Prefs::KeysCount).AsInt();
}

}  // namespace

void UIKeyCounter::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

void UIKeyCounter::StartObject() {
    // Without a key generator the whole row is hidden through its parent, or itself if it has
    // none, and the instance is not published.
    if (!Keys::KeyGenerator::Instance()) {
        engine::Transform* parent = GetTransform().Parent();
        (parent ? parent->GetGameObject() : GetGameObject()).SetActive(false);
        return;
    }
    instance = this;
    const int held = KeysHeld();
    for (size_t i = 0; i < keys.size(); ++i) {
        // With two keys held, slots 0 and 1 are shown and the rest are hidden.
        if (engine::Image* key = keys[i].backward.Get())
            key->GetGameObject().SetActive(held >= static_cast<int>(i) + 1);
    }
}

void UIKeyCounter::AddKey() {
    // The stored count must not yet include the new key: with two held, slot 2 is animated, which
    // is the third.
    AnimateKey(KeysHeld());
}

void UIKeyCounter::AnimateKey(int keyID) {
    if (keyID < 0 || keyID >= static_cast<int>(keys.size())) {
        spdlog::warn(
            "key slot {} does not exist: the key row has {} slots; give it one per key a chest needs", keyID,
            keys.size());
        return;
    }
    // Set before the image check, so a valid slot without a picture still counts as added.
    isKeyAdded = true;
    engine::Image* key = keys[static_cast<size_t>(keyID)].backward.Get();
    if (!key) return;
    engine::Transform& transform = key->GetTransform();
    // The scale is shrunk before the object is activated, so the key does not appear at full size
    // before growing.
    transform.SetLocalScale(engine::Vector3(Hidden));
    key->GetGameObject().SetActive(true);
    engine::Tweens::CreateSequence()
        .Append(engine::TransformTweens::Scale(transform, 1.0f, GrowSeconds))
        .Append(engine::TransformTweens::PunchScale(transform, engine::Vector3(2.0f), PunchSeconds, 10, 1.0f))
        .SetLink(key->GetGameObject());
}

void UIKeyCounter::ActiveKeys(int count) {
    // Slots 0 to count - 1 animate together; a count beyond the row logs a warning for each extra
    // slot.
    for (int i = 0; i < count; ++i) AnimateKey(i);
}

void UIKeyCounter::RemoveKey() {
    const int slot = KeysHeld() - 1;
    if (slot < 0) {
        spdlog::warn("RemoveKey with no key held; check KeysCount before taking a key");
        return;
    }
    if (slot < static_cast<int>(keys.size())) {
        if (engine::Image* key = keys[static_cast<size_t>(slot)].backward.Get()) {
            const engine::Handle<engine::GameObject> shown = &key->GetGameObject();
            engine::TransformTweens::Scale(key->GetTransform(), Hidden, ShrinkSeconds)
                .SetLink(key->GetGameObject())
                .OnComplete([shown] {
                    if (engine::GameObject* object = shown.Get()) object->SetActive(false);
                });
        }
    }
    Template::Scriptable::AbstractSavesDataObject& store = Template::Managers::GameManager::Store();
    store.SubToPref(Prefs::KeysCount, 1);
    store.Save();
}

const engine::Image* UIKeyCounter::NextSlot() const {
    if (keys.empty()) return nullptr;
    const int slot = std::min(KeysHeld(), static_cast<int>(keys.size()) - 1);
    return keys[static_cast<size_t>(std::max(slot, 0))].forward.Get();
}

engine::Vector3 UIKeyCounter::GetLastPoint() const {
    const engine::Image* front = NextSlot();
    return front ? front->GetTransform().Position() : GetTransform().Position();
}

engine::Vector2 UIKeyCounter::GetLastScreenPoint() const {
    if (const engine::Image* front = NextSlot())
        return engine::RectTransformUtility::ElementToScreenPoint(front->GetRectTransform());
    const auto* row = GetGameObject().GetComponent<engine::RectTransform>();
    return row ? engine::RectTransformUtility::ElementToScreenPoint(*row) : engine::Vector2(0.0f);
}

}  // namespace Kelmor_Game::UI
