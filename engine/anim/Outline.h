#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Mesh;

/// A highlight around the mesh of the MeshRenderer on its object: a copy of the mesh,
/// grown outward by `width` and turned inside out, drawn unlit in `color`, so only a
/// rim shows around the silhouette. It shows while this behaviour is enabled.
class Outline : public Behaviour {
public:
    Color color{1.0f, 0.85f, 0.2f, 1.0f};
    /// Thickness of the rim in the mesh's own units.
    float width = 0.04f;

    /// Rebuilds the rim after the mesh, the colour or the width changed.
    void Refresh();
    /// The rim's object (a child of this one), or nullptr before it is first shown.
    GameObject* Shell() const { return shell.Get(); }

    /// A copy of `source` grown by `width` along its smoothed normals, faces turned inward.
    static Mesh MakeShell(const Mesh& source, float width);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Handle<GameObject> shell;
};

}  // namespace engine
