#include "platform/render/mesh_renderer.h"

#include "platform/render/drawables.h"

namespace vx {

namespace {

Bounds transformed(const Bounds& local, const Mat4& matrix) {
    // The box around the turned box: each axis of the matrix widens it by the matching half size.
    const Vec3 centre = Vec3(matrix * Vec4(local.centre(), 1));
    const Vec3 half = local.size() * 0.5f;
    const Vec3 extent =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {centre - extent, centre + extent};
}

}  // namespace

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {object().position(), object().position()};
    return transformed(mesh->bounds, object().matrix());
}

void MeshRenderer::onEnabled() {
    auto& drawables = service<Drawables>();
    if (isStatic) {
        drawables.statics.enter(*this);
        drawables.staticsChanged();
    } else {
        drawables.meshes.enter(*this);
    }
}

void MeshRenderer::onDisabled() {
    auto& drawables = service<Drawables>();
    // Whatever the flag says now, it leaves the list that it entered.
    drawables.meshes.leave(*this);
    const auto before = drawables.statics.members().size();
    drawables.statics.leave(*this);
    if (drawables.statics.members().size() != before) drawables.staticsChanged();
}

}  // namespace vx
