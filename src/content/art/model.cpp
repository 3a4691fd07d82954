/*
 * Turns a tree of parts into scene objects and measures such a tree. Looking up, counting,
 * measuring and spawning each visit a part and then recurse into its children; `widen` also
 * carries the parent's position and turn down. `spawn` passes each piece to `pieceHandler`, a
 * pointer shared by the whole process, so a handler set through `setPieceHandler` affects only
 * pieces spawned after it.
 */
#include "content/art/model.h"

#include <utility>

#include "platform/render/mesh_renderer.h"

namespace vx::art {

namespace {
PieceHandler pieceHandler = addRenderer;
}

const Part* Part::find(std::string_view wanted) const {
    if (name == wanted) return this;
    for (const Part& part : parts) {
        if (const Part* found = part.find(wanted)) return found;
    }
    return nullptr;
}

Part* Part::find(std::string_view wanted) { return const_cast<Part*>(std::as_const(*this).find(wanted)); }

int triangleCount(const MeshPtr& mesh) { return mesh ? static_cast<int>(mesh->indices.size() / 3) : 0; }

int triangleCount(const Part& model) {
    int count = 0;
    for (const Piece& piece : model.pieces) count += triangleCount(piece.mesh);
    for (const Part& part : model.parts) count += triangleCount(part);
    return count;
}

namespace {

/// Widens `box` by the meshes of `part` and of the parts below it, placed in the frame of `parent`.
void widen(Bounds& box, bool& empty, const Part& part, const Vec3& parentPosition, const Quat& parentTurn) {
    const Quat turn = parentTurn * fromEuler(part.euler);
    // The offset is turned by the parent's rotation alone; the part's own turn moves its meshes
    // and children, not its origin.
    const Vec3 position = parentPosition + parentTurn * part.position;
    for (const Piece& piece : part.pieces) {
        if (!piece.mesh || piece.mesh->vertices.empty()) continue;
        const Bounds& own = piece.mesh->bounds;
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of `corner` picks max or min on one axis: 5 is binary 101, so max x, min y,
            // max z.
            const Vec3 local{corner & 1 ? own.max.x : own.min.x, corner & 2 ? own.max.y : own.min.y,
                             corner & 4 ? own.max.z : own.min.z};
            const Vec3 at = position + turn * local;
            // The first corner replaces the starting box, so the root's position does not count as
            // part of the model unless no mesh has vertices.
            box.min = empty ? at : glm::min(box.min, at);
            box.max = empty ? at : glm::max(box.max, at);
            empty = false;
        }
    }
    for (const Part& child : part.parts) widen(box, empty, child, position, turn);
}

}  // namespace

Bounds bounds(const Part& model) {
    Bounds box{model.position, model.position};
    bool empty = true;
    widen(box, empty, model, Vec3{0}, Quat{});
    return box;
}

void addRenderer(Object& object, const Piece& piece) { object.add<MeshRenderer>(piece.mesh, piece.tint); }

void setPieceHandler(PieceHandler handler) { pieceHandler = handler ? handler : addRenderer; }

Object& spawn(Object& parent, const Part& model) {
    Object& object = parent.addChild(model.name, model.position, model.euler);
    for (const Piece& piece : model.pieces) pieceHandler(object, piece);
    for (const Part& part : model.parts) spawn(object, part);
    return object;
}

}  // namespace vx::art
