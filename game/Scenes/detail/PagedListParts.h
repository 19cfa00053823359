#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/SpriteId.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace Kelmor_Game::UI {
class UIPageDrawer;
}

namespace Scenes::detail {

/// The look the paged windows (weapons, skins) share: pages of three by three tiles, their
/// marks and the arrows that turn the pages.
namespace PagedListParts {

/// One tile's place on a page.
inline constexpr float Cell = 240.0f;
/// A page, three tiles wide and high.
inline constexpr float PageWidth = 3.0f * Cell;
/// A tile, a little smaller than its place.
inline constexpr float TileSize = 216.0f;
/// The tiles' colour, which the arrows share.
extern const engine::Color Tile;

/// A page under the list's strip: a three-column grid of tiles.
engine::RectTransform& Page(engine::RectTransform& strip);
/// A mark over the tile (a lock, the selection's check), hidden until the list turns it on.
engine::GameObject& Mark(engine::RectTransform& tile, std::string_view name, engine::SpriteId sprite,
                         engine::Vector2 anchor, engine::Vector2 size);
/// The "soon" shade of a place past the last item, hidden until the list turns it on.
engine::GameObject& ComingSoon(engine::RectTransform& tile);
/// An arrow button beside the pages that turns them: `side` −1 back, 1 on.
engine::GameObject& Arrow(engine::RectTransform& panel, std::string_view name, float side,
                          Kelmor_Game::UI::UIPageDrawer& drawer, engine::Vector2 anchor,
                          engine::Vector2 position, float diameter);

}  // namespace PagedListParts

}  // namespace Scenes::detail
