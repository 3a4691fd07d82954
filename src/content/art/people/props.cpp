#include <map>
#include <mutex>

#include "content/art/people/person.h"
#include "platform/render/mesh_builder.h"

namespace vx::art {

namespace {

/// Props held in the hand, the grip at the origin; the hand hangs with its fingers down -Y and its thumb to +Z.
MeshPtr propMesh(Prop prop) {
    MeshBuilder m;
    const Paint steel{palette::ink, Surface::Metal};
    switch (prop) {
        case Prop::None: break;
        case Prop::Briefcase:
            m.tube({0, -0.12f, -0.04f}, {0, -0.12f, 0.04f}, 0.012f, 0.012f, Paint{palette::ink}, 6);
            m.bevelledBox({0, -0.3f, 0}, {0.09f, 0.3f, 0.42f}, 0.015f, Paint{palette::brown, Surface::Gloss});
            m.box({0, -0.17f, 0.1f}, {0.095f, 0.02f, 0.03f}, Paint{palette::mustard, Surface::Metal});
            m.box({0, -0.17f, -0.1f}, {0.095f, 0.02f, 0.03f}, Paint{palette::mustard, Surface::Metal});
            break;
        case Prop::Bag:
            m.beam({0, -0.1f, -0.06f}, {0, -0.04f, 0}, {0.012f, 0.012f}, Paint{palette::wine});
            m.beam({0, -0.04f, 0}, {0, -0.1f, 0.06f}, {0.012f, 0.012f}, Paint{palette::wine});
            m.taper({0, -0.32f, 0}, {0.1f, 0.3f}, {0, -0.1f, 0}, {0.07f, 0.22f}, Paint{palette::rose});
            m.box({0, -0.14f, 0}, {0.075f, 0.02f, 0.23f}, Paint{palette::wine});
            break;
        case Prop::Phone:
            m.bevelledBox({0.0f, -0.07f, 0.01f}, {0.015f, 0.14f, 0.07f}, 0.006f, Paint{palette::ink, Surface::Gloss});
            m.box({-0.0085f, -0.07f, 0.01f}, {0.002f, 0.12f, 0.06f}, Paint{palette::sky, Surface::Glow});
            break;
        case Prop::Pistol:
            m.box({0, -0.05f, 0.0f}, {0.03f, 0.1f, 0.04f}, steel);
            m.box({0, 0.0f, 0.06f}, {0.03f, 0.035f, 0.19f}, steel);
            m.box({0, -0.02f, 0.04f}, {0.01f, 0.03f, 0.04f}, steel);
            break;
        case Prop::Rifle:
            m.box({0, -0.04f, 0.0f}, {0.035f, 0.09f, 0.04f}, steel);
            m.box({0, 0.02f, 0.12f}, {0.045f, 0.07f, 0.5f}, steel);
            m.tube({0, 0.03f, 0.35f}, {0, 0.03f, 0.75f}, 0.012f, 0.01f, steel, 6);
            m.box({0, -0.06f, 0.14f}, {0.03f, 0.12f, 0.05f}, steel);
            m.taper({0, -0.02f, -0.36f}, {0.035f, 0.16f}, {0, 0.0f, -0.08f}, {0.04f, 0.07f}, Paint{palette::graphite});
            break;
        case Prop::CashBag:
            m.tube({0, -0.02f, 0}, {0, -0.09f, 0}, 0.02f, 0.035f, Paint{palette::tan.shaded(0.8f)}, 6);
            m.ellipsoid({0, -0.25f, 0}, {0.15f, 0.18f, 0.15f}, Paint{palette::tan}, 10);
            m.box({0, -0.25f, 0.14f}, {0.08f, 0.08f, 0.02f}, Paint{palette::forest});
            break;
        case Prop::Umbrella:
            m.tube({0, 0.02f, 0}, {0, -0.76f, 0}, 0.008f, 0.008f, Paint{palette::ink}, 6);
            m.beam({0, 0.03f, 0}, {0, 0.03f, 0.09f}, {0.02f, 0.02f}, Paint{palette::brown, Surface::Gloss});
            m.tube({0, -0.15f, 0}, {0, -0.72f, 0}, 0.04f, 0.012f, Paint{palette::navy}, 8, Shading::Flat);
            break;
        case Prop::Laptop: {
            // Carried closed by its edge, the lid towards the body: silver shell, a dark hinge, a glowing logo.
            const Paint shell{palette::silver, Surface::Metal};
            m.bevelledBox({0, -0.13f, 0.02f}, {0.024f, 0.24f, 0.33f}, 0.006f, shell);
            m.box({0, -0.012f, 0.02f}, {0.026f, 0.012f, 0.3f}, Paint{palette::charcoal});
            m.box({-0.0125f, -0.13f, 0.02f}, {0.002f, 0.04f, 0.04f}, Paint{palette::paper, Surface::Glow});
            break;
        }
    }
    return m.build();
}

}  // namespace

Part propModel(Prop prop) {
    static std::mutex guard;
    static std::map<Prop, MeshPtr> meshes;
    MeshPtr mesh;
    {
        const std::lock_guard lock(guard);
        MeshPtr& slot = meshes[prop];
        if (!slot) slot = propMesh(prop);
        mesh = slot;
    }
    // Held just below the knuckles. A pistol's barrel runs on along the forearm, its grip in the palm, so that an arm
    // held out aims it and a hanging one points it at the ground; a rifle is too long for that, and is carried level.
    const float tilt = prop == Prop::Pistol ? 90.0f : 0.0f;
    return {std::string(joints::prop), {0, -0.1f, 0}, {tilt, 0, 0}, {{mesh, palette::white}}, {}};
}

}  // namespace vx::art
