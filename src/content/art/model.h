#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace vx::art {

/// A mesh on a part of a model. Its vertex colours are multiplied by `tint`, so that one white mesh serves every
/// colour of sleeve, skin or paint and is drawn instanced.
struct Piece {
    MeshPtr mesh;
    Color tint;
};

/// A named part of a model, placed in its parent's frame, with the meshes it carries and the parts that hang from it.
/// Moving parts (joints, wheels, rotors, a bolt) are parts of their own; everything rigid is merged into few pieces.
struct Part {
    std::string name;
    Vec3 position;
    Vec3 euler;  ///< degrees, applied Z, X, Y
    std::vector<Piece> pieces;
    std::vector<Part> parts;

    /// The part of this name anywhere below, depth first; null if there is none.
    const Part* find(std::string_view wanted) const;
    Part* find(std::string_view wanted);
};

/// Every triangle of the model, as it would be drawn.
int triangleCount(const Part& model);
int triangleCount(const MeshPtr& mesh);

/// The box round every mesh of the model, in the frame that holds its root (the root's own place and turn
/// applied). An empty model gives an empty box at the root.
Bounds bounds(const Part& model);

/// Makes the model's objects under `parent`, named as its parts, and returns the object of its root. Each mesh goes
/// to the piece handler, which by default gives its object a `MeshRenderer` with the piece's tint.
Object& spawn(Object& parent, const Part& model);

/// How `spawn` hands a mesh to the drawing. Null restores the default; a tool that only counts meshes, or a headless
/// run that never draws, may set its own.
using PieceHandler = void (*)(Object& object, const Piece& piece);
void setPieceHandler(PieceHandler handler);
/// The default: a `MeshRenderer` of the piece's mesh and tint.
void addRenderer(Object& object, const Piece& piece);

}  // namespace vx::art
