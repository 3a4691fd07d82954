#include <map>
#include <mutex>

#include "content/art/people/person.h"
#include "platform/render/mesh_builder.h"

namespace vx::art {

namespace {

/// Props held in the hand, the grip at the origin; the hand hangs with its fingers down -Y and its thumb to +Z. The
/// first mesh is white where the prop takes its colour, and grey where it takes a darker shade of it (seams,
/// straps); the second carries the colours of its own (steel, brass, a screen).
struct PropMeshes {
    MeshPtr body;
    MeshPtr details;
};

PropMeshes propMeshes(Prop prop) {
    MeshBuilder m;
    MeshBuilder d;
    const Paint steel{palette::ink, Surface::Metal};
    const Paint tint{palette::white};
    const Paint seam{rgb(0x9a9a9a)};
    switch (prop) {
        case Prop::None: break;
        case Prop::Briefcase: {
            const Paint leather{palette::white, Surface::Gloss};
            m.bevelledBox({0, -0.3f, 0}, {0.09f, 0.3f, 0.42f}, 0.015f, leather);
            m.box({0, -0.3f, 0}, {0.094f, 0.012f, 0.424f}, seam);  // where the lid closes
            d.tube({0, -0.12f, -0.04f}, {0, -0.12f, 0.04f}, 0.012f, 0.012f, Paint{palette::ink}, 6);
            for (const float z : {-0.1f, 0.1f}) {
                d.box({0, -0.17f, z}, {0.095f, 0.02f, 0.03f}, Paint{palette::mustard, Surface::Metal});
            }
            break;
        }
        case Prop::Bag:
            // A soft holdall: two straps to the hand, a zip along the top and a pocket on the side.
            m.beam({0, -0.11f, -0.07f}, {0, -0.035f, -0.01f}, {0.014f, 0.012f}, seam);
            m.beam({0, -0.035f, 0.01f}, {0, -0.11f, 0.07f}, {0.014f, 0.012f}, seam);
            m.loft({{{0, -0.34f, 0}, {0.085f, 0.15f}},
                    {{0, -0.3f, 0}, {0.1f, 0.17f}},
                    {{0, -0.17f, 0}, {0.09f, 0.165f}},
                    {{0, -0.115f, 0}, {0.04f, 0.14f}}},
                   tint, 10);
            m.box({0.07f, -0.25f, 0}, {0.06f, 0.08f, 0.16f}, seam);
            d.box({0, -0.117f, 0}, {0.018f, 0.008f, 0.24f}, Paint{palette::ink});
            d.box({0, -0.125f, 0.1f}, {0.01f, 0.03f, 0.012f}, Paint{palette::silver, Surface::Metal});
            break;
        case Prop::Phone:
            d.bevelledBox({0.0f, -0.07f, 0.01f}, {0.015f, 0.14f, 0.07f}, 0.006f, Paint{palette::ink, Surface::Gloss});
            d.box({-0.0085f, -0.07f, 0.01f}, {0.002f, 0.12f, 0.06f}, Paint{palette::sky, Surface::Glow});
            break;
        case Prop::Pistol:
            d.box({0, -0.05f, 0.0f}, {0.03f, 0.1f, 0.04f}, steel);
            d.box({0, 0.0f, 0.06f}, {0.03f, 0.035f, 0.19f}, steel);
            d.box({0, -0.02f, 0.04f}, {0.01f, 0.03f, 0.04f}, steel);
            break;
        case Prop::Rifle:
            d.box({0, -0.04f, 0.0f}, {0.035f, 0.09f, 0.04f}, steel);
            d.box({0, 0.02f, 0.12f}, {0.045f, 0.07f, 0.5f}, steel);
            d.tube({0, 0.03f, 0.35f}, {0, 0.03f, 0.75f}, 0.012f, 0.01f, steel, 6);
            d.box({0, -0.06f, 0.14f}, {0.03f, 0.12f, 0.05f}, steel);
            d.taper({0, -0.02f, -0.36f}, {0.035f, 0.16f}, {0, 0.0f, -0.08f}, {0.04f, 0.07f}, Paint{palette::graphite});
            break;
        case Prop::CashBag:
            m.tube({0, -0.02f, 0}, {0, -0.09f, 0}, 0.02f, 0.035f, Paint{rgb(0xcccccc)}, 6);
            m.ellipsoid({0, -0.25f, 0}, {0.15f, 0.18f, 0.15f}, tint, 10);
            d.box({0, -0.25f, 0.14f}, {0.08f, 0.08f, 0.02f}, Paint{palette::forest});
            break;
        case Prop::Umbrella:
            d.tube({0, 0.02f, 0}, {0, -0.76f, 0}, 0.008f, 0.008f, Paint{palette::ink}, 6);
            d.beam({0, 0.03f, 0}, {0, 0.03f, 0.09f}, {0.02f, 0.02f}, Paint{palette::brown, Surface::Gloss});
            m.tube({0, -0.15f, 0}, {0, -0.72f, 0}, 0.04f, 0.012f, tint, 8, Shading::Flat);
            break;
        case Prop::Laptop: {
            // Carried closed by its edge: a silver shell, a dark hinge and a glowing logo on the lid's outside.
            const Paint shell{palette::silver, Surface::Metal};
            d.bevelledBox({0, -0.13f, 0.02f}, {0.026f, 0.24f, 0.33f}, 0.006f, shell);
            d.box({0, -0.012f, 0.02f}, {0.028f, 0.012f, 0.3f}, Paint{palette::charcoal});
            d.box({0.0135f, -0.13f, 0.02f}, {0.002f, 0.045f, 0.045f}, Paint{palette::paper, Surface::Glow});
            d.box({-0.0135f, -0.13f, 0.02f}, {0.002f, 0.2f, 0.29f}, Paint{palette::graphite});
            break;
        }
    }
    return {m.empty() ? nullptr : m.build(), d.empty() ? nullptr : d.build()};
}

const PropMeshes& meshesOf(Prop prop) {
    static std::mutex guard;
    static std::map<Prop, PropMeshes> meshes;
    const std::lock_guard lock(guard);
    const auto found = meshes.find(prop);
    if (found != meshes.end()) return found->second;
    return meshes[prop] = propMeshes(prop);
}

std::vector<Piece> piecesOf(Prop prop, Color color) {
    const PropMeshes& meshes = meshesOf(prop);
    std::vector<Piece> pieces;
    if (meshes.body) pieces.push_back({meshes.body, color});
    if (meshes.details) pieces.push_back({meshes.details, palette::white});
    return pieces;
}

}  // namespace

Part propModel(Prop prop, Color color) {
    // Held just below the knuckles. A pistol's barrel runs on along the forearm, its grip in the palm, so that an arm
    // held out aims it and a hanging one points it at the ground; a rifle is too long for that, and is carried level.
    // A laptop is turned out from the leg, so that from the front it shows its lid and not its edge.
    Vec3 euler{};
    Vec3 position{0, -0.1f, 0};
    if (prop == Prop::Pistol) euler = {90, 0, 0};
    if (prop == Prop::Laptop) {
        euler = {0, 40, 0};
        position.x = 0.035f;
    }
    return {std::string(joints::prop), position, euler, piecesOf(prop, color), {}};
}

Part propModel(Prop prop) { return propModel(prop, standardColor(prop)); }

Part standingProp(Prop prop, Color color) {
    Part model = propModel(prop, color);
    float lowest = 0;
    for (const Piece& piece : model.pieces) lowest = std::min(lowest, piece.mesh->bounds.min.y);
    model.name = "Prop";
    model.position = {0, -lowest, 0};
    model.euler = {};
    return model;
}

}  // namespace vx::art
