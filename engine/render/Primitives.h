#pragma once
#include "engine/render/Mesh.h"

namespace engine {

/// Procedural meshes for a low-poly world. Every shape is centred on the origin and
/// white (paint parts through MeshBuilder); round shapes stand along +Y.
namespace Primitives {

/// A box of the given size.
Mesh Box(const Vector3& size = Vector3(1.0f));
/// A sphere from `segments` around and `rings` from pole to pole.
Mesh Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
/// A closed cylinder.
Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
/// A cylinder with round ends; `height` includes the ends.
Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int capRings = 4);
/// A cone with its tip at +height/2 and its base closed.
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
/// A flat rectangle in the XZ plane facing +Y, split into cells per side.
Mesh Plane(const Vector2& size = Vector2(1.0f), int cells = 1);
/// A ring (torus) around +Y: `radius` to the middle of the tube, `tubeRadius` of the tube.
Mesh Ring(float radius = 0.5f, float tubeRadius = 0.1f, int segments = 16, int sides = 6);
/// A box whose top slopes from full height at -Z down to nothing at +Z.
Mesh Wedge(const Vector3& size = Vector3(1.0f));

}  // namespace Primitives

}  // namespace engine
