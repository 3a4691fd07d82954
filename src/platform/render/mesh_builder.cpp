/*
 * Builds indexed triangle meshes out of simple shapes. A shape method works out its corners in
 * local space and passes them on, directly or through other shapes, to `face` or `skin`. Both end
 * in `addVertex` and `addTriangle`, which apply the current transform and append to the one mesh
 * being built. A `Frame` replaces that transform while it lives, so shapes must be added while
 * their frame is alive. `build` measures the finished vertices, hands the mesh over and leaves the
 * builder ready for another.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace vx {

namespace {

// Clamping comes first because a channel above 1 would not fit a byte: 1.2 would become 306.
// Rounding to nearest turns 0.5, which is 127.5, into 128.
std::array<std::uint8_t, 4> bytes(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The front of a flat polygon, from its corners in clockwise order; sound for quads that are nearly triangles.
Vec3 frontOf(std::span<const Vec3> corners) {
    Vec3 sum{0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3& p = corners[i];
        // The modulo joins the last corner back to the first, since the sum needs the closed
        // outline.
        const Vec3& q = corners[(i + 1) % corners.size()];
        // Newell's method: the same direction as cross(b - a, c - a) for a triangle.
        sum += Vec3{(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y)};
    }
    return unitOrZero(sum);
}

/// Puts corners in the order that faces away from `inside`, for faces of a convex solid.
template <std::size_t N>
std::array<Vec3, N> facingOut(std::array<Vec3, N> corners, Vec3 inside) {
    Vec3 middle{0};
    for (const Vec3& corner : corners) middle += corner / static_cast<float>(N);
    // A negative dot product means the front looks towards `inside`, so the order is reversed.
    // That also changes which corner comes first, so a list of uvs made for the old order would no
    // longer match. A face with no area has a zero front and keeps its order.
    if (glm::dot(frontOf(corners), middle - inside) < 0) std::reverse(corners.begin(), corners.end());
    return corners;
}

/// Twice the signed area of a polygon in the plane, positive when its corners run anticlockwise.
float signedArea(const std::vector<Vec2>& polygon) {
    // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, and the
    // same corners backwards give -2.
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& p = polygon[i];
        const Vec2& q = polygon[(i + 1) % polygon.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area;
}

// Positive when `b` points anticlockwise of `a`: (1,0) and (0,1) give 1.
float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Needs a, b, c anticlockwise. Points on the border count as inside, so a corner that merely
// touches an edge still blocks an ear.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0;
}

/// Cuts an anticlockwise simple polygon into anticlockwise triangles by clipping ears.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& polygon) {
    // Holds the indices of the corners not yet cut off, so the triangles refer to the caller's own
    // numbering. A square goes in as 0, 1, 2, 3 and comes out as {3, 0, 1} and {1, 2, 3}.
    std::vector<int> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<std::array<int, 3>> triangles;
    // Counts failures in a row. Once it reaches the number of corners left, a whole round has
    // found no ear and the loop must stop, or it would run for ever.
    std::size_t misses = 0;
    std::size_t i = 0;
    while (left.size() > 3 && misses < left.size()) {
        const std::size_t n = left.size();
        const int a = left[(i + n - 1) % n];
        const int b = left[i % n];
        const int c = left[(i + 1) % n];
        // An ear needs a strict left turn at `b`. A corner on a straight line gives 0 and is
        // passed over, as cutting it would make a triangle with no area.
        bool ear = cross2(polygon[b] - polygon[a], polygon[c] - polygon[b]) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const int other = left[k];
            // Corners are compared by position as well as by index: a repeated point lying exactly
            // on a, b or c would otherwise count as inside and block the ear.
            if (other != a && other != b && other != c && polygon[other] != polygon[a] &&
                polygon[other] != polygon[b] && polygon[other] != polygon[c] &&
                inTriangle(polygon[other], polygon[a], polygon[b], polygon[c])) {
                ear = false;
            }
        }
        if (ear) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
            // Removing a corner changes the angles at its neighbours, so corners that failed
            // before deserve another try.
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    // What is left is a triangle, or a sliver that no ear fits because its corners are in a line.
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

}  // namespace

// The old transform is saved before the new one is set. `outer_ * local` applies `local` first, so
// nested frames are placed relative to the one around them.
MeshBuilder::Frame::Frame(MeshBuilder& builder, const Mat4& local) : builder_(builder), outer_(builder.transform_) {
    builder_.setTransform(outer_ * local);
}

// Puts back what was there at construction, so frames must end in the reverse order of their
// creation, as variables in a scope do. The builder must outlive them.
MeshBuilder::Frame::~Frame() { builder_.setTransform(outer_); }

// A point is scaled, then turned, then moved: with position (1,0,0) and scale 2, the point (1,0,0)
// lands on (3,0,0). The frame is constructed directly in the caller's variable, so its destructor
// runs once, at the end of that variable's life.
MeshBuilder::Frame MeshBuilder::at(Vec3 position, Vec3 euler, Vec3 scale) {
    const Mat4 local =
        glm::translate(Mat4{1}, position) * glm::mat4_cast(fromEuler(euler)) * glm::scale(Mat4{1}, scale);
    return Frame(*this, local);
}

MeshBuilder::Frame MeshBuilder::at(const Pose& pose) {
    return Frame(*this, glm::translate(Mat4{1}, pose.position) * glm::mat4_cast(pose.rotation));
}

// The normal matrix and the mirror flag are derived from the transform, so every change must go
// through here to keep the three in step.
void MeshBuilder::setTransform(const Mat4& transform) {
    transform_ = transform;
    const glm::mat3 linear{transform};
    // The inverse transpose keeps normals square to a stretched surface. Under scale (2,1,1) the
    // slope direction (1,-1,0) becomes (2,-1,0) and its normal (1,1,0) becomes (0.5,1,0), whose
    // dot product is still 0. A scale of 0 on an axis has no inverse, so scales must not be zero.
    normalTransform_ = glm::transpose(glm::inverse(linear));
    // Negative when an odd number of axes is mirrored. Mirroring two is a half turn, which leaves
    // the winding alone.
    mirrored_ = glm::determinant(linear) < 0;
}

std::uint32_t MeshBuilder::addVertex(Vertex vertex) {
    vertex.position = Vec3{transform_ * Vec4{vertex.position, 1}};
    // Scaling changes a normal's length, so it is made a unit vector again.
    vertex.normal = unitOrZero(normalTransform_ * vertex.normal);
    mesh_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

// Takes corners in the order that is clockwise before the transform, so shapes need not know
// whether they are in a mirrored frame.
void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirror turns clockwise corners anticlockwise, so they are swapped back to keep the front outside.
    if (mirrored_) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::face(std::span<const Vec3> corners, Paint paint) { face(corners, paint, {}); }

// Every face gets vertices of its own, which keeps its edges hard. The triangles fan out from the
// first corner, which is why the face must be convex: four corners give (0,1,2) and (0,2,3).
// Corners beyond the end of `uvs` get (0,0).
void MeshBuilder::face(std::span<const Vec3> corners, Paint paint, std::span<const Vec2> uvs) {
    const Vec3 normal = frontOf(corners);
    const auto colour = bytes(paint.color);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{0};
        addVertex({corners[i], normal, uv, colour, paint.surface, paint.variant});
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) addTriangle(first, first + i - 1, first + i);
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) {
    const std::array corners{a, b, c};
    face(corners, paint);
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint, Rect uv) {
    const std::array corners{a, b, c, d};
    const Vec2 low = uv.origin;
    const Vec2 high = uv.end();
    // Follows the corner order a, b, c, d: a uv rectangle from (0,0) to (3,2) gives (0,0), (0,2),
    // (3,2), (3,0).
    const std::array uvs{low, Vec2{low.x, high.y}, high, Vec2{high.x, low.y}};
    face(corners, paint, uvs);
    return *this;
}

MeshBuilder& MeshBuilder::tile(Vec3 centre, Vec2 size, Paint paint) {
    const Vec3 h{size.x * 0.5f, 0, size.y * 0.5f};
    // Going from -Z to +Z first makes cross(b - a, c - a) point along +Y. It also makes u grow
    // along +X and v along +Z.
    return quad(centre + Vec3{-h.x, 0, -h.z}, centre + Vec3{-h.x, 0, h.z}, centre + Vec3{h.x, 0, h.z},
                centre + Vec3{h.x, 0, -h.z}, paint);
}

void MeshBuilder::hull(const std::array<Vec3, 8>& corners, Vec3 inside, Paint paint, bool underside) {
    // Corners are indexed by bits: 1 is +X, 2 is +Y (the top), 4 is +Z.
    static constexpr std::array<std::array<int, 4>, 6> sides{{
        {0, 4, 6, 2},
        {1, 3, 7, 5},
        {0, 1, 5, 4},  // the underside
        {2, 6, 7, 3},
        {0, 2, 3, 1},
        {4, 5, 7, 6},
    }};
    // Neighbours in a row of `sides` differ by one bit, so each row walks along edges and never
    // crosses a diagonal. Its direction does not matter, as `facingOut` settles that.
    for (std::size_t s = 0; s < sides.size(); ++s) {
        // Tied to the position of the underside in the table, so its row must stay third.
        if (s == 2 && !underside) continue;
        std::array<Vec3, 4> quadCorners{};
        for (std::size_t k = 0; k < 4; ++k) quadCorners[k] = corners[sides[s][k]];
        face(facingOut(quadCorners, inside), paint);
    }
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size, Paint paint) {
    std::array<Vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        // Corner 5 has bits 1 and 4, so it lies at +X, -Y, +Z: (1,-1,1) for a box of size 2 around
        // the origin.
        const Vec3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        corners[i] = centre + sign * size;
    }
    hull(corners, centre, paint, true);
    return *this;
}

MeshBuilder& MeshBuilder::block(Vec3 base, Vec3 size, Paint paint) {
    std::array<Vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        // The Y factor is 0 or 1 instead of plus or minus a half, so the block rises from `base`.
        const Vec3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 1.0f : 0.0f, (i & 4) ? 0.5f : -0.5f};
        corners[i] = base + sign * size;
    }
    hull(corners, base + Vec3{0, size.y * 0.5f, 0}, paint, false);
    return *this;
}

MeshBuilder& MeshBuilder::facade(Vec3 base, Vec3 size, Vec2 windowSpacing, Paint walls) {
    const float x = size.x * 0.5f;
    const float z = size.z * 0.5f;
    // Whole storeys, at least one: a height of 10 with a spacing of 3 gives 3, and a height of 1
    // gives 0, raised to 1. The spacing must not be zero.
    const float storeys = std::max(1.0f, std::round(size.y / windowSpacing.y));
    // Each wall from its bottom left to its bottom right corner as seen from outside, going round.
    const std::array<std::array<Vec2, 2>, 4> walls4{{
        {Vec2{-x, -z}, Vec2{x, -z}},
        {Vec2{x, -z}, Vec2{x, z}},
        {Vec2{x, z}, Vec2{-x, z}},
        {Vec2{-x, z}, Vec2{-x, -z}},
    }};
    for (const auto& [left, right] : walls4) {
        // Counted for each wall by its own length: a 12 by 6 block with a spacing of 3 gets 4
        // windows on the long walls and 2 on the short ones.
        const float across = std::max(1.0f, std::round(glm::distance(left, right) / windowSpacing.x));
        const Vec3 a = base + Vec3{left.x, 0, left.y};
        const Vec3 d = base + Vec3{right.x, 0, right.y};
        const Vec3 up{0, size.y, 0};
        quad(a, a + up, d + up, d, walls, {{0, 0}, {across, storeys}});
    }
    return *this;
}

MeshBuilder& MeshBuilder::bevelledBox(Vec3 centre, Vec3 size, float bevel, Paint paint) {
    const Vec3 h = size * 0.5f;
    // A bevel can take at most half of the smallest size, where the insets on that axis meet in
    // the middle. Sizes must not be negative, because `std::clamp` needs its upper limit to be no
    // lower than 0.
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}));
    // Each corner of the box becomes three points, one on each of the faces that meet there.
    const auto point = [&](int corner, int on) {
        const Vec3 sign{(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f};
        // All axes are pulled in by the bevel, then the axis of the face is pushed back out. With
        // half sizes of 1 and a bevel of 0.2, corner 7 on the X face is (1, 0.8, 0.8).
        Vec3 inset = h - Vec3{b};
        inset[on] = h[on];
        return centre + sign * inset;
    };
    for (int on = 0; on < 3; ++on) {
        const int bit = 1 << on;
        const int u = 1 << ((on + 1) % 3);
        const int v = 1 << ((on + 2) % 3);
        // The low and the high face on this axis. Adding `u`, then `v`, then dropping `u` goes
        // round the face: for Y the low face has corners 0, 4, 5, 1.
        for (const int side : {0, bit}) {
            const std::array quadCorners{point(side, on), point(side | u, on), point(side | u | v, on),
                                         point(side | v, on)};
            face(facingOut(quadCorners, centre), paint);
        }
        // The chamfers along the edges that run along this axis join the faces of the other two.
        const int along = on;
        const int a = (along + 1) % 3;
        const int c = (along + 2) % 3;
        for (int corner = 0; corner < 8; ++corner) {
            // Each edge is taken once, from its low end: four for each axis, twelve in all.
            if (corner & (1 << along)) continue;
            const int far = corner | (1 << along);
            const std::array chamfer{point(corner, a), point(far, a), point(far, c), point(corner, c)};
            face(facingOut(chamfer, centre), paint);
        }
    }
    // The three points made from one corner leave a triangular gap between the chamfers, which
    // this closes.
    for (int corner = 0; corner < 8; ++corner) {
        const std::array cap{point(corner, 0), point(corner, 1), point(corner, 2)};
        face(facingOut(cap, centre), paint);
    }
    return *this;
}

// Both rectangles have their sides along X and Z, so each slanted side joins two parallel edges
// and stays flat even when `top` is not straight above `bottom`.
MeshBuilder& MeshBuilder::taper(Vec3 bottom, Vec2 bottomSize, Vec3 top, Vec2 topSize, Paint paint) {
    std::array<Vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        const Vec3 base = (i & 2) ? top : bottom;
        const Vec2 size = (i & 2) ? topSize : bottomSize;
        corners[i] = base + Vec3{(i & 1) ? size.x * 0.5f : -size.x * 0.5f, 0, (i & 4) ? size.y * 0.5f : -size.y * 0.5f};
    }
    hull(corners, (bottom + top) * 0.5f, paint, true);
    return *this;
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section, Paint paint) {
    const Vec3 along = unitOrZero(to - from);
    // Two equal ends give no direction to build along, so nothing is added.
    if (along == Vec3{}) return *this;
    Vec3 side = unitOrZero(glm::cross(axis::up, along));
    // A vertical beam is parallel to the up axis and the cross product vanishes, so a fixed side
    // is used.
    if (side == Vec3{}) side = axis::right;
    const Vec3 up = glm::cross(along, side);
    std::array<Vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        const Vec3 end = (i & 4) ? to : from;
        corners[i] = end + side * ((i & 1) ? 0.5f : -0.5f) * section.x + up * ((i & 2) ? 0.5f : -0.5f) * section.y;
    }
    hull(corners, (from + to) * 0.5f, paint, true);
    return *this;
}

void MeshBuilder::skin(const std::vector<Ring>& rings, const Mat4& basis, Paint paint, int sides, Shading shading,
                       bool capEnds) {
    if (rings.size() < 2) return;
    sides = std::max(sides, 3);
    const auto colour = bytes(paint.color);
    const Mat4 outer = transform_;
    // The rings are described in the space of `basis`, which itself sits inside the current frame.
    // The saved transform has to be put back at the end, or later shapes would be placed in this
    // basis too.
    setTransform(outer * basis);

    const std::size_t count = rings.size();
    std::vector<Vec3> points(count * static_cast<std::size_t>(sides));
    for (std::size_t r = 0; r < count; ++r) {
        for (int j = 0; j < sides; ++j) {
            const float angle = 2 * pi * static_cast<float>(j) / static_cast<float>(sides);
            points[r * sides + j] =
                rings[r].centre + Vec3{std::cos(angle) * rings[r].radius.x, 0, std::sin(angle) * rings[r].radius.y};
        }
    }
    // Wrapping `j` makes the point after the last one the first again, which closes the skin
    // without a second row of points at the seam.
    const auto at = [&](std::size_t r, int j) -> const Vec3& { return points[r * sides + (j % sides)]; };

    // With rising rings and angles from +X towards +Z, these four corners run clockwise seen from outside.
    const auto panel = [&](std::size_t r, int j) {
        return std::array{at(r, j), at(r + 1, j), at(r + 1, j + 1), at(r, j + 1)};
    };
    if (shading == Shading::Flat) {
        for (std::size_t r = 0; r + 1 < count; ++r) {
            for (int j = 0; j < sides; ++j) {
                const auto corners = panel(r, j);
                // Where a ring has shrunk to a point, two corners of the panel coincide. The
                // repeated one is left out, so the face is a plain triangle. The test is for
                // exactly zero.
                if (rings[r + 1].radius == Vec2{0}) {
                    face(std::array{corners[0], corners[1], corners[3]}, paint);
                } else if (rings[r].radius == Vec2{0}) {
                    face(std::array{corners[0], corners[1], corners[2]}, paint);
                } else {
                    face(corners, paint);
                }
            }
        }
    } else {
        // Each point sums the unit normals of the panels that touch it, which gives them equal
        // weight and shades across the edges between them. At a tip the coinciding points stay
        // separate, each with the normals of the two panels beside it.
        std::vector<Vec3> normals(points.size(), Vec3{0});
        for (std::size_t r = 0; r + 1 < count; ++r) {
            for (int j = 0; j < sides; ++j) {
                const auto corners = panel(r, j);
                const Vec3 normal = frontOf(corners);
                normals[r * sides + j] += normal;
                normals[(r + 1) * sides + j] += normal;
                normals[(r + 1) * sides + (j + 1) % sides] += normal;
                normals[r * sides + (j + 1) % sides] += normal;
            }
        }
        // The mesh may already hold other shapes, so this skin's indices start after their
        // vertices.
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            addVertex({points[i], unitOrZero(normals[i]), {}, colour, paint.surface, paint.variant});
        }
        const auto index = [&](std::size_t r, int j) {
            return first + static_cast<std::uint32_t>(r * sides + (j % sides));
        };
        for (std::size_t r = 0; r + 1 < count; ++r) {
            const bool pointBelow = rings[r].radius == Vec2{0};
            const bool pointAbove = rings[r + 1].radius == Vec2{0};
            for (int j = 0; j < sides; ++j) {
                // A panel is split into corners 0, 1, 2 and 0, 2, 3. A tip above merges 1 and 2,
                // and a tip below merges 0 and 3, so the half that would have no area is skipped.
                if (!pointAbove) addTriangle(index(r, j), index(r + 1, j), index(r + 1, j + 1));
                if (!pointBelow) addTriangle(index(r, j), index(r + 1, j + 1), index(r, j + 1));
            }
        }
    }
    if (capEnds) {
        for (const std::size_t r : {std::size_t{0}, count - 1}) {
            if (rings[r].radius == Vec2{0}) continue;
            std::vector<Vec3> cap;
            cap.reserve(static_cast<std::size_t>(sides));
            // Rising angles face down, which suits the bottom cap. The top one runs backwards to
            // face up: with 6 sides it goes 0, 5, 4, 3, 2, 1. Caps get their own vertices through
            // `face`, so the rim stays sharp under smooth shading.
            for (int j = 0; j < sides; ++j) cap.push_back(at(r, r == 0 ? j : sides - j));
            face(cap, paint);
        }
    }
    setTransform(outer);
}

MeshBuilder& MeshBuilder::tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides,
                               Shading shading) {
    const float length = glm::distance(from, to);
    // Equal ends add nothing, and the division below needs a length above zero.
    if (length <= 0) return *this;
    const Vec3 along = (to - from) / length;
    Vec3 side = unitOrZero(glm::cross(along, axis::forward));
    if (side == Vec3{}) side = axis::right;
    // A basis of positive determinant, so that the skin keeps its winding.
    const Vec3 third = glm::cross(side, along);
    // Maps the ring's X, Y and Z to `side`, `along` and `third`, with the origin at `from`. The
    // axes are unit vectors, so a ring at height `length` lands on `to` and the radii keep their
    // size.
    const Mat4 basis{Vec4{side, 0}, Vec4{along, 0}, Vec4{third, 0}, Vec4{from, 1}};
    skin({{{0, 0, 0}, Vec2{fromRadius}}, {{0, length, 0}, Vec2{toRadius}}}, basis, paint, sides, shading, true);
    return *this;
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, Paint paint, int sides, Shading shading) {
    // Half as many bands as sides: 8 sides give 4 bands and 5 rings. At least two are needed, so
    // that one ring lies between the poles.
    const int bands = std::max(2, sides / 2);
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float polar = pi * static_cast<float>(i) / static_cast<float>(bands);
        // The sine of a rounded pi is not exactly 0, but `skin` recognises a tip by a radius of
        // exactly zero, so the poles are set by hand.
        const float across = (i == 0 || i == bands) ? 0.0f : std::sin(polar);
        rings.push_back({{0, -std::cos(polar) * radii.y, 0}, Vec2{across * radii.x, across * radii.z}});
    }
    skin(rings, glm::translate(Mat4{1}, centre), paint, sides, shading, false);
    return *this;
}

// Rings must rise along Y: given from the top down, the panels would wind the other way and face
// inwards.
MeshBuilder& MeshBuilder::loft(const std::vector<Ring>& rings, Paint paint, int sides, Shading shading) {
    skin(rings, Mat4{1}, paint, sides, shading, true);
    return *this;
}

MeshBuilder& MeshBuilder::extrude(std::vector<Vec2> profile, float width, Paint paint) {
    if (profile.size() < 3) return *this;
    // Both `triangulate` and the edge quads below count on anticlockwise corners. The profile is a
    // copy, so the caller's list keeps its order.
    if (signedArea(profile) < 0) std::reverse(profile.begin(), profile.end());
    const float half = width * 0.5f;
    const auto point = [&](int i, float x) { return Vec3{x, profile[i].y, profile[i].x}; };
    // Profile points are (Z, Y): anticlockwise there is clockwise seen from -X, so the +X side runs backwards.
    for (const auto& [a, b, c] : triangulate(profile)) {
        triangle(point(a, -half), point(b, -half), point(c, -half), paint);
        triangle(point(a, half), point(c, half), point(b, half), paint);
    }
    const int n = static_cast<int>(profile.size());
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        // A repeated corner, such as a last point equal to the first, makes an edge of no length
        // and gets no quad.
        if (profile[i] == profile[next]) continue;
        // Going anticlockwise, the outside of each edge is on its right.
        quad(point(i, half), point(next, half), point(next, -half), point(i, -half), paint);
    }
    return *this;
}

// Copies the other mesh through the current frame. Its indices are shifted past the vertices
// already here: with 10 present, its index 3 becomes 13.
MeshBuilder& MeshBuilder::append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vertex& vertex : other.vertices) addVertex(vertex);
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        addTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
    return *this;
}

MeshPtr MeshBuilder::build() {
    // The limits start inside out, so the first vertex replaces both. `lowest` is the most
    // negative float, while `min` would be the smallest positive one.
    Bounds bounds{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
    for (const Vertex& vertex : mesh_.vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    // With no vertices the limits would still be inside out, so an empty mesh gets default bounds.
    mesh_.bounds = mesh_.vertices.empty() ? Bounds{} : bounds;
    auto built = std::make_shared<const Mesh>(std::move(mesh_));
    // A moved-from mesh has unspecified contents, so it is reset before reuse. The transform is
    // left as it is: a frame still alive also applies to the next mesh.
    mesh_ = {};
    return built;
}

}  // namespace vx
