#include "content/art/model.h"

#include <utility>

namespace vx::art {

namespace {
PieceHandler pieceHandler = nullptr;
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

void setPieceHandler(PieceHandler handler) { pieceHandler = handler; }

Object& spawn(Object& parent, const Part& model) {
    Object& object = parent.addChild(model.name, model.position, model.euler);
    if (pieceHandler) {
        for (const Piece& piece : model.pieces) pieceHandler(object, piece);
    }
    for (const Part& part : model.parts) spawn(object, part);
    return object;
}

}  // namespace vx::art
