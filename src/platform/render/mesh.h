#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace vx {

/// How a face takes the light. It is part of the vertex, so that one draw call can hold all kinds.
enum class Surface : std::uint8_t {
    Matte,
    Gloss,       ///< car paint, polished wood
    Metal,       ///< gun steel, brass
    Glass,       ///< opaque, and mirrors the sky
    Glow,        ///< always at full brightness: flashes, screens
    NightGlow,   ///< matte by day and lit by night: lamps, signs
    NightGlass,  ///< glass by day and lit by night: shop windows
    Facade,      ///< a wall whose windows are drawn by the shader; uv counts windows across and storeys up
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;  ///< sRGB and alpha
    Surface surface = Surface::Matte;
    std::uint8_t variant = 0;  ///< picks among the looks of a patterned surface
};

struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

/// Triangles. For the corners a, b, c of one, cross(b - a, c - a) points out of its front, which is therefore
/// clockwise on screen.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

/// Meshes never change once built, and are shared freely.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace vx
