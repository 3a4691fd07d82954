#pragma once

#include "platform/base/color.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace vx {

/// Shows a mesh at its object's pose.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, Color tint = {}) : mesh(std::move(mesh)), tint(tint) {}

    MeshPtr mesh;
    /// Multiplies the mesh's colours. An alpha below 1 makes it see-through, drawn after everything solid.
    Color tint;
    /// Laid over the mesh's colours by its uv, as a picture on a frame is.
    TexturePtr picture;
    bool castsShadows = true;
    bool receivesShadows = true;
    /// It never moves nor changes while enabled, so that it can be merged with its neighbours and its shadow kept.
    bool isStatic = false;
    std::uint8_t layer = 0;  ///< 0 to 31; see `Camera::layers`

    /// The mesh's bounds around its object's pose, in world space.
    Bounds worldBounds() const;

private:
    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace vx
