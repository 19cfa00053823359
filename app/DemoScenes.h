#pragma once
#include <functional>
#include <string>

/// Showcase scenes of the engine (render, UI, figures), opened with `--scene NAME`.
/// Each demo file registers itself with a namespace-scope initialiser:
///
///     const bool registered = DemoScenes::Add("RenderDemo", [] { ... build the scene ... });
///
/// They join the scene list after the game's own scenes, so build index 0 stays the game's.
namespace DemoScenes {

bool Add(std::string name, std::function<void()> build);
/// Registers every demo with the scene registry, in name order.
void RegisterAll();

}  // namespace DemoScenes
