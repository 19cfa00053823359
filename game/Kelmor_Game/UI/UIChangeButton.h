#pragma once
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteId.h"

namespace Kelmor_Game::UI {

/// One button of a paged list: its id, a picture (a rendered texture or a sprite) and the
/// coming-soon, lock and selection marks a list turns on.
class UIChangeButton : public engine::Behaviour {
public:
    /// The item this button stands for.
    int ID = 0;
    /// Shown when nothing is behind this place of the list yet.
    engine::Handle<engine::GameObject> comingSoon;
    /// Shown while the item is locked.
    engine::Handle<engine::GameObject> lockImage;
    /// Shown while the item is the chosen one.
    engine::Handle<engine::GameObject> select;
    /// The rendered picture.
    engine::Handle<engine::RawImage> icon;
    /// The sprite picture.
    engine::Handle<engine::Image> spriteIcon;
    /// The button on this object, taken when it wakes.
    engine::Handle<engine::Button> btn;

    /// Shows `texture`; without one the picture turns fully transparent.
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    /// Shows `sprite`; without one the picture turns fully transparent.
    void SetSprite(std::optional<engine::SpriteId> sprite);
    /// Shows the coming-soon mark.
    void ActiveComingSoon();
    /// Shows or hides the selection mark.
    void Select(bool state);
    /// The button's action; none in a plain list.
    virtual void ActiveSkin() {}
    /// Refreshes the locked look; none in a plain list.
    virtual void CheckLock() {}

protected:
    void Awake() override;
};

}  // namespace Kelmor_Game::UI
