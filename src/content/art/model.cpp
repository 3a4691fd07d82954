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

void addRenderer(Object& object, const Piece& piece) { object.add<MeshRenderer>(piece.mesh, piece.tint); }

void setPieceHandler(PieceHandler handler) { pieceHandler = handler ? handler : addRenderer; }

Object& spawn(Object& parent, const Part& model) {
    Object& object = parent.addChild(model.name, model.position, model.euler);
    for (const Piece& piece : model.pieces) pieceHandler(object, piece);
    for (const Part& part : model.parts) spawn(object, part);
    return object;
}

}  // namespace vx::art
