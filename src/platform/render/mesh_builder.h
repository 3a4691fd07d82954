#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace vx {

/// What a shape is painted with. A plain colour converts to a matte paint.
struct Paint {
    constexpr Paint(Color color = {}, Surface surface = Surface::Matte, std::uint8_t variant = 0)
        : color(color), surface(surface), variant(variant) {}

    Color color;
    Surface surface;
    std::uint8_t variant;
};

/// One cross-section of a loft: a level ellipse.
struct Ring {
    Vec3 centre;
    Vec2 radius;  ///< along X and Z
};

enum class Shading { Flat, Smooth };

/// Puts a model together from simple shapes.
class MeshBuilder {
public:
    /// Moves, turns and scales every shape that is added while it lives: `const auto wing = mesh.at({1, 0, 0});`
    class [[nodiscard]] Frame {
    public:
        Frame(MeshBuilder& builder, const Mat4& local);
        Frame(const Frame&) = delete;
        ~Frame();

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };
    /// A negative scale mirrors.
    Frame at(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3{1});
    Frame at(const Pose& pose);

    /// Corners run clockwise as seen from the front.
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint);
    /// Bottom left, top left, top right, bottom right, as seen from the front; `uv` is laid on from the bottom left.
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint, Rect uv = {{0, 0}, {1, 1}});
    /// A level rectangle that faces up; `size` is along X and Z.
    MeshBuilder& tile(Vec3 centre, Vec2 size, Paint paint);

    MeshBuilder& box(Vec3 centre, Vec3 size, Paint paint);
    /// A box that stands on `base`, with no underside.
    MeshBuilder& block(Vec3 base, Vec3 size, Paint paint);
    /// A box with its edges cut off by `bevel`.
    MeshBuilder& bevelledBox(Vec3 centre, Vec3 size, float bevel, Paint paint);
    /// A box from one level rectangle up to another; sizes are along X and Z.
    MeshBuilder& taper(Vec3 bottom, Vec2 bottomSize, Vec3 top, Vec2 topSize, Paint paint);
    /// A bar of rectangular section (width, height) between two points.
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section, Paint paint);
    /// The four walls of a block that stands on `base`, with neither roof nor underside. The uv of each wall counts
    /// windows across and storeys up, whole numbers nearest to its size over `windowSpacing` (across, up), so that a
    /// `Surface::Facade` paint gets its windows from the shader.
    MeshBuilder& facade(Vec3 base, Vec3 size, Vec2 windowSpacing, Paint walls);

    /// A cylinder or cone between two points, closed at both ends.
    MeshBuilder& tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides = 8,
                      Shading shading = Shading::Smooth);
    MeshBuilder& ellipsoid(Vec3 centre, Vec3 radii, Paint paint, int sides = 8, Shading shading = Shading::Smooth);
    /// A skin over rings given from the lowest up, closed at both ends.
    MeshBuilder& loft(const std::vector<Ring>& rings, Paint paint, int sides = 8, Shading shading = Shading::Smooth);
    /// A side profile, as (Z, Y) points of a simple polygon in either order, given a `width` centred on X = 0.
    MeshBuilder& extrude(std::vector<Vec2> profile, float width, Paint paint);

    MeshBuilder& append(const Mesh& mesh);

    bool empty() const { return mesh_.indices.empty(); }
    /// Hands the mesh over and starts afresh.
    MeshPtr build();

private:
    std::uint32_t addVertex(Vertex vertex);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// A flat convex face with its corners clockwise, and the uv of each corner if given.
    void face(std::span<const Vec3> corners, Paint paint);
    void face(std::span<const Vec3> corners, Paint paint, std::span<const Vec2> uvs);
    /// Six (or five) faces between eight corners indexed by bits (1 +X, 2 +Y, 4 +Z), each turned away from `inside`.
    void hull(const std::array<Vec3, 8>& corners, Vec3 inside, Paint paint, bool underside);
    /// Rings along the Y axis of `basis`, their points from +X towards +Z.
    void skin(const std::vector<Ring>& rings, const Mat4& basis, Paint paint, int sides, Shading shading, bool capEnds);
    void setTransform(const Mat4& transform);

    Mesh mesh_;
    Mat4 transform_{1};
    glm::mat3 normalTransform_{1};
    bool mirrored_ = false;
};

}  // namespace vx
