#pragma once
#include "engine/ui/RectTransform.h"

namespace Scenes {

/// The battle's marks on the level canvas: the archers' health bars, the damage numbers and
/// the kill tally, all built hidden with the level.
namespace HitMarksTemplate {

/// Health bars built per level: one for each archer of both crews.
inline constexpr int BarCount = 40;
/// Damage numbers that can rise at once.
inline constexpr int PopupCount = 16;

/// Adds the marks to the level canvas `root`, under what is added after them.
void AddTo(engine::RectTransform& root);

}  // namespace HitMarksTemplate

}  // namespace Scenes
