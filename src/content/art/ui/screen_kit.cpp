/*
 * Provides mirrored icon textures and the three-dimensional set behind the menus: plain slabs, a
 * glowing backdrop, the studio that arranges them with its light, and a camera. studio builds its
 * parts from slab and studioSweep and hangs them under the room it is given, while mirroredIcon
 * keeps its textures in a static map.
 */
#include "content/art/ui/screen_kit.h"

#include <algorithm>
#include <map>

#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sun.h"

namespace vx::screen_kit {

const TexturePtr& mirroredIcon(Icon icon) {
    static std::map<Icon, TexturePtr> drawn;
    TexturePtr& mirrored = drawn[icon];
    if (!mirrored) {
        Image image = icons::draw(icon, 128);
        for (int y = 0; y < image.height; ++y) {
            // Stops at half the width, since each step swaps a pair; going the full width would
            // swap every pixel back. At 128 pixels that is 64 swaps of four bytes in each row.
            for (int x = 0; x < image.width / 2; ++x) {
                std::swap_ranges(image.at(x, y), image.at(x, y) + 4, image.at(image.width - 1 - x, y));
            }
        }
        mirrored = std::make_shared<Texture>(std::move(image));
    }
    return mirrored;
}

MeshPtr slab(Vec3 size, Color colour, Surface surface) {
    MeshBuilder builder;
    builder.box({0, 0, 0}, size, {colour, surface});
    return builder.build();
}

MeshPtr studioSweep(float halfWidth) {
    MeshBuilder builder;
    constexpr int bands = 64;
    constexpr float bottom = -0.5f, top = 2.6f, glowAt = 0.05f;
    const Color night = rgb(0x10141c), warm = rgb(0x9a6330), ember = rgb(0x3a2a22);
    const auto colourAt = [&](float y) {
        // A soft bell around the rifle's height, a little wider above than below.
        const float spread = y > glowAt ? 0.75f : 0.45f;
        // The glow is 1 at glowAt and falls to about 0.37 one spread away, at 0.8 above and -0.4
        // below.
        const float glow = std::exp(-(y - glowAt) * (y - glowAt) / (spread * spread));
        return mix(y > glowAt ? night : ember, warm, glow);
    };
    for (int band = 0; band < bands; ++band) {
        const float y0 = bottom + (top - bottom) * static_cast<float>(band) / bands;
        const float y1 = bottom + (top - bottom) * static_cast<float>(band + 1) / bands;
        builder.quad({-halfWidth, y0, 0}, {-halfWidth, y1, 0}, {halfWidth, y1, 0}, {halfWidth, y0, 0},
                     {colourAt((y0 + y1) / 2), Surface::Glow});
    }
    // Copies the built mesh so that its corners can be recoloured. The bands still matter after
    // that: 64 of them give the colour curve enough heights to be sampled at.
    auto sweep = std::make_shared<Mesh>(*builder.build());
    // Each corner takes the colour of its own height, so that the light blends across a band rather than stepping
    // from one band to the next, which showed as stripes behind the rifles.
    for (Vertex& corner : sweep->vertices) corner.color = DrawList::bytes(colourAt(corner.position.y));
    return sweep;
}

void studio(World& world, Object& room, StudioSize size) {
    // Replaces the look and fog of the world's shared Environment, so the change reaches beyond
    // the objects under `room`. Fields not set here keep their dusk values.
    Environment& environment = world.service<Environment>();
    Environment::Look look = Environment::dusk();
    look.skyAmbient = rgb(0xa9b3c8);
    look.groundAmbient = rgb(0x8a6d52);
    look.lightScale = 1.25f;
    look.lightTint = rgb(0xfff0dc);
    environment.look = look;
    environment.fog = false;
    // The key light falls from above the camera's left shoulder onto the rifle's near side.
    room.addChild("Key Light", {}, {42, 28, 0}).add<Sun>().intensity = 1.6f;
    room.addChild("Sweep", {0, 0, 2.2f}).add<MeshRenderer>(studioSweep(size.sweepHalfWidth));
    room.addChild("Floor", {0, -0.32f, 0.6f})
        .add<MeshRenderer>(slab({size.floorWidth, 0.04f, 4.6f}, rgb(0x1c1f26), Surface::Gloss));
    room.addChild("Plinth", {0, -0.27f, 0})
        .add<MeshRenderer>(slab({size.plinthWidth, 0.06f, 0.7f}, rgb(0x2e333d), Surface::Gloss));
    // At the default sizes the edge is 0.04 larger than the plinth in width and depth, so a thin
    // glowing line shows round it.
    room.addChild("Plinth Edge", {0, -0.295f, 0})
        .add<MeshRenderer>(slab({size.plinthEdgeWidth, 0.012f, 0.74f}, rgb(0xd08a2c), Surface::Glow));
}

Object& camera(Object& parent, std::string_view name, Vec3 position, Vec3 lookAt, float depth) {
    Object& holder = parent.addChild(name, position);
    holder.lookAt(lookAt);
    Camera& lens = holder.add<Camera>();
    lens.fieldOfView = 40;
    lens.nearClip = 0.02f;
    lens.farClip = 50;
    lens.clear = Camera::Clear::Colour;
    // The same colour as the top of the sweep, so the backdrop fades into the background without a
    // visible border.
    lens.background = rgb(0x10141c);
    lens.depth = depth;
    // Returns the object, not the Camera, so the caller can move or switch it as a whole.
    return holder;
}

}  // namespace vx::screen_kit
