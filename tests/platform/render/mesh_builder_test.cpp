/*
 * Checks the mesh builder by geometry rather than by lists of vertices. Each solid is built in
 * several frames and must be closed, have normals that agree with its winding, and enclose the
 * volume worked out by hand; three helpers measure this from the finished mesh alone. The
 * remaining tests cover what those measures cannot see: texture coordinates, paint, nested frames,
 * bounds and shapes too degenerate to draw. Calling build hands the mesh over and leaves the
 * builder empty, so one builder can serve several checks.
 */
#include "platform/render/mesh_builder.h"

#include <functional>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

namespace vx {
namespace {

// The index counts along the index list, three to a triangle, and not along the vertices.
Vec3 cornerOf(const Mesh& mesh, std::size_t index) { return mesh.vertices[mesh.indices[index]].position; }

/// The volume a closed mesh encloses; negative if its faces point inwards.
double volumeOf(const Mesh& mesh) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. In a closed
    // mesh the parts outside the solid cancel, wherever the origin lies. For a unit cube with a
    // corner at the origin, the three far faces give 1/3 each and the three through the origin
    // give 0, which makes 1.
    double volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        volume += glm::dot(cornerOf(mesh, i), glm::cross(cornerOf(mesh, i + 1), cornerOf(mesh, i + 2))) / 6.0;
    }
    return volume;
}

/// Every edge, by the positions of its ends, must be walked once each way: no hole, no doubled or flipped face.
int unmatchedEdges(const Mesh& mesh) {
    // Compares positions and not indices, because faces that meet at an edge may have vertices of
    // their own with different normals. Rounding to a ten-thousandth lets 0.50001 and 0.5 be the
    // same corner.
    const auto key = [](Vec3 p) {
        return std::tuple{std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
    };
    using Key = decltype(key(Vec3{}));
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const Key from = key(cornerOf(mesh, i + k));
            const Key to = key(cornerOf(mesh, i + (k + 1) % 3));
            if (from == to) continue;
            // A neighbour walks the same edge the other way and brings both entries back to 0. An
            // edge without a neighbour leaves +1 one way and -1 the other and so counts twice: a
            // lone triangle gives 6.
            ++edges[{from, to}];
            --edges[{to, from}];
        }
    }
    int unmatched = 0;
    for (const auto& [edge, balance] : edges) unmatched += balance != 0;
    return unmatched;
}

/// Vertex normals that disagree with the front of their triangle, which the light would show inside out.
int backwardNormals(const Mesh& mesh) {
    int wrong = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = cornerOf(mesh, i);
        const Vec3 front = glm::cross(cornerOf(mesh, i + 1) - a, cornerOf(mesh, i + 2) - a);
        // A triangle without area has no front to compare with.
        if (glm::length(front) < 1e-9f) continue;
        // A normal at right angles to the front, or of zero length, counts as wrong too.
        for (std::size_t k = 0; k < 3; ++k) wrong += glm::dot(mesh.vertices[mesh.indices[i + k]].normal, front) <= 0;
    }
    return wrong;
}

struct Solid {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    double volume;     ///< what it should enclose
    double tolerance;  ///< of that, for shapes that only approach it
};

const Paint clay{rgb(0xd0a070)};

std::vector<Solid> solids() {
    // An L-shaped side profile, so that the extrusion has a concave corner to fill.
    const std::vector<Vec2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 0}};
    // Eight triangles of half the sine of 45 degrees each, about 2.83 in all.
    const double octagon = 2 * std::sqrt(2.0);  // area of an octagon with corners 1 from its centre
    return {
        {"box",
         [](MeshBuilder& m) {
             m.box({1, 2, 3}, {1, 2, 3}, clay);
         },
         6, 1e-4},
        // A cube of 2 less a prism of b * b / 2 along each edge and 5/6 of b cubed at each corner, b = 0.5.
        {"bevelled box",
         [](MeshBuilder& m) {
             m.bevelledBox({0, 0, 0}, {2, 2, 2}, 0.5f, clay);
         },
         8 - 12 * 0.125 - 8 * 5 * 0.125 / 6, 1e-4},
        {"taper",
         [](MeshBuilder& m) {
             m.taper({0, 0, 0}, {2, 2}, {0, 3, 0}, {2, 2}, clay);
         },
         12, 1e-4},
        {"beam",
         [](MeshBuilder& m) {
             // The ends are 5 apart, as 3, 4 and 5 make a right triangle, and the section is 0.5
             // by 2, an area of 1.
             m.beam({0, 0, 0}, {3, 4, 0}, {0.5f, 2}, clay);
         },
         5, 1e-4},
        {"tube",
         [](MeshBuilder& m) {
             m.tube({0, 0, 0}, {0, 0, 2}, 1, 1, clay, 8, Shading::Flat);
         },
         2 * octagon, 1e-3},
        {"smooth cone",
         [](MeshBuilder& m) {
             // A cone holds a third of base times height; with a height of 3 that leaves the
             // base's area.
             m.tube({1, 1, 1}, {1, 4, 1}, 1, 0, clay, 8);
         },
         octagon, 1e-3},
        {"ellipsoid",
         [](MeshBuilder& m) {
             // Flat facets cut inside the curved surface, so the volume falls short of the exact
             // one; hence the wide tolerance.
             m.ellipsoid({0, 0, 0}, {1, 2, 1}, clay, 16);
         },
         4.0 / 3 * pi * 2, 0.1},
        {"loft",
         [](MeshBuilder& m) {
             // A prism of height 1 with a pyramid of height 1 on top, which adds a third of the
             // base.
             m.loft({{{0, 0, 0}, {1, 1}}, {{0, 1, 0}, {1, 1}}, {{0, 2, 0}, {0, 0}}}, clay);
         },
         octagon * (1 + 1.0 / 3), 1e-3},
        {"extrusion", [ell](MeshBuilder& m) { m.extrude(ell, 2, clay); }, 2 * 4, 1e-4},
        {"reversed extrusion",
         [ell](MeshBuilder& m) {
             // The same outline walked the other way round must still give faces that point
             // outwards.
             m.extrude({ell.rbegin(), ell.rend()}, 2, clay);
         },
         2 * 4, 1e-4},
    };
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardInAnyFrame) {
    // A negative scale on one axis turns the winding inside out unless the builder reverses it; on
    // two axes the reversals cancel. The volume grows by the product of the factors without its
    // sign: -2 * -1 * 1 gives 2.
    struct Placement {
        const char* name;
        Vec3 position, euler, scale;
        double volumeScale;
    };
    const Placement placements[] = {
        {"as given", {}, {}, Vec3{1}, 1},
        {"moved and turned", {5, -2, 7}, {30, 45, 60}, Vec3{1}, 1},
        {"mirrored", {1, 0, 0}, {}, {-1, 1, 1}, 1},
        {"mirrored twice and stretched", {}, {0, 90, 0}, {-2, -1, 1}, 2},
    };
    for (const Solid& solid : solids()) {
        for (const Placement& placement : placements) {
            SCOPED_TRACE(std::string(solid.name) + ", " + placement.name);
            MeshBuilder builder;
            {
                // The frame lasts as long as this object, so it needs a name and a block of its
                // own: unnamed, it would end before the solid is added.
                const auto frame = builder.at(placement.position, placement.euler, placement.scale);
                solid.add(builder);
            }
            const MeshPtr mesh = builder.build();
            ASSERT_FALSE(mesh->indices.empty());
            EXPECT_EQ(unmatchedEdges(*mesh), 0);
            EXPECT_EQ(backwardNormals(*mesh), 0);
            const double expected = solid.volume * placement.volumeScale;
            // A solid turned inside out would have a negative volume, so this checks the facing
            // too.
            EXPECT_NEAR(volumeOf(*mesh), expected, expected * solid.tolerance);
        }
    }
}

TEST(MeshBuilder, QuadsAndTilesFaceTheirFrontWithUvFromTheBottomLeft) {
    MeshBuilder builder;
    // A wall seen from -Z: bottom left, top left, top right, bottom right.
    builder.quad({0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}, clay, {{0, 0}, {4, 3}});
    builder.tile({0, 5, 0}, {2, 2}, clay);
    const MeshPtr mesh = builder.build();
    ASSERT_EQ(mesh->vertices.size(), 8U);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh->vertices[i].normal, Vec3(0, 0, -1));
    for (int i = 4; i < 8; ++i) EXPECT_EQ(mesh->vertices[i].normal, Vec3(0, 1, 0));
    EXPECT_EQ(mesh->vertices[0].uv, Vec2(0, 0));
    EXPECT_EQ(mesh->vertices[1].uv, Vec2(0, 3));
    EXPECT_EQ(mesh->vertices[2].uv, Vec2(4, 3));
    EXPECT_EQ(backwardNormals(*mesh), 0);
}

TEST(MeshBuilder, FacadeWallsCountWindowsAndStoreysOutward) {
    MeshBuilder builder;
    builder.facade({10, 0, 0}, {12, 9.5f, 6}, {3, 3.2f}, {rgb(0xe0c090), Surface::Facade, 2});
    const MeshPtr mesh = builder.build();
    // Four walls of four vertices each, with neither roof nor floor.
    ASSERT_EQ(mesh->vertices.size(), 16U);
    EXPECT_EQ(backwardNormals(*mesh), 0);
    std::map<std::pair<int, int>, int> wallsBySpan;
    for (std::size_t wall = 0; wall < 4; ++wall) {
        // The third corner of each wall is its top right, where the texture coordinates reach
        // their full count of windows and storeys.
        const Vertex& topRight = mesh->vertices[wall * 4 + 2];
        const Vec3 out = mesh->vertices[wall * 4].normal;
        EXPECT_GT(glm::dot(topRight.position - Vec3{10, 0, 0}, out), 0) << "wall " << wall << " faces inwards";
        EXPECT_EQ(topRight.surface, Surface::Facade);
        EXPECT_EQ(topRight.variant, 2);
        // Counted by span, so the order in which the walls are built does not matter.
        ++wallsBySpan[{static_cast<int>(topRight.uv.x), static_cast<int>(topRight.uv.y)}];
    }
    // 12 m at 3 m a window is 4 across, 6 m is 2; 9.5 m at 3.2 m a storey rounds to 3.
    EXPECT_EQ((wallsBySpan[{4, 3}]), 2);
    EXPECT_EQ((wallsBySpan[{2, 3}]), 2);
}

TEST(MeshBuilder, FramesNestAndUndoAndBoundsFollowThem) {
    MeshBuilder builder;
    {
        const auto outer = builder.at({10, 0, 0}, {0, 90, 0});
        {
            const auto inner = builder.at({0, 0, 2}, {}, Vec3{2});
            builder.box({0, 0, 0}, Vec3{1}, clay);  // turned right, +Z goes to +X: centre (12, 0, 0), size 2
        }
        builder.box({0, 1, 0}, Vec3{0.5f}, clay);
    }
    builder.box({0, 0, -3}, Vec3{1}, clay);  // outside every frame again
    const MeshPtr mesh = builder.build();
    // The last box sets both lower bounds, at -0.5 in x and -3.5 in z. The doubled box reaches x =
    // 12 + 1 and z = 1, and the small one, centred at a height of 1, tops out at 1.25.
    EXPECT_NEAR(mesh->bounds.min.x, -0.5f, 1e-4f);
    EXPECT_NEAR(mesh->bounds.max.x, 13, 1e-4f);
    EXPECT_NEAR(mesh->bounds.min.z, -3.5f, 1e-4f);
    EXPECT_NEAR(mesh->bounds.max.z, 1, 1e-4f);
    EXPECT_NEAR(mesh->bounds.max.y, 1.25f, 1e-4f);
    EXPECT_TRUE(builder.empty()) << "build hands the mesh over";
}

TEST(MeshBuilder, AppendCarriesPaintAndKeepsWindingUnderAMirror) {
    MeshBuilder part;
    part.box({1, 0, 0}, Vec3{1}, {rgb(0x102030), Surface::Metal, 3});
    const MeshPtr piece = part.build();

    MeshBuilder whole;
    whole.append(*piece);
    {
        const auto mirror = whole.at({}, {}, {-1, 1, 1});
        whole.append(*piece);
    }
    const MeshPtr mesh = whole.build();
    EXPECT_EQ(mesh->indices.size(), piece->indices.size() * 2);
    EXPECT_EQ(unmatchedEdges(*mesh), 0);
    EXPECT_EQ(backwardNormals(*mesh), 0);
    // The piece fills x from 0.5 to 1.5 and its mirror image -1.5 to -0.5, so they do not overlap
    // and their volumes add up to 2.
    EXPECT_NEAR(volumeOf(*mesh), 2, 1e-4);
    EXPECT_NEAR(mesh->bounds.min.x, -1.5f, 1e-4f);
    // The last vertex comes from the mirrored copy, so the paint is checked on the harder of the
    // two.
    const Vertex& any = mesh->vertices.back();
    EXPECT_EQ(any.surface, Surface::Metal);
    EXPECT_EQ(any.variant, 3);
    EXPECT_EQ(any.color, (std::array<std::uint8_t, 4>{0x10, 0x20, 0x30, 0xff}));
}

TEST(MeshBuilder, BlocksHaveNoUndersideAndDegenerateShapesAddNothing) {
    MeshBuilder builder;
    builder.block({0, 0, 0}, {1, 1, 1}, clay);
    // Five faces of two triangles, three indices each.
    EXPECT_EQ(builder.build()->indices.size(), 5U * 6);
    // A tube and a beam without length, an outline of only two points and a loft of a single ring
    // enclose nothing.
    builder.tube({1, 1, 1}, {1, 1, 1}, 1, 1, clay);
    builder.beam({0, 0, 0}, {0, 0, 0}, {1, 1}, clay);
    builder.extrude({{0, 0}, {1, 1}}, 1, clay);
    builder.loft({{{0, 0, 0}, {1, 1}}}, clay);
    EXPECT_TRUE(builder.empty());
    // Even a mesh without vertices must have bounds of size 0, not limits left at their starting
    // extremes.
    EXPECT_EQ(builder.build()->bounds.size(), Vec3{0});
}

}  // namespace
}  // namespace vx
