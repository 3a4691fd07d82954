/*
 * Draws the HUD's textures in code, so they need no image files. Each function draws its picture
 * on the first call, keeps it in a local static for the rest of the program and returns a
 * reference to that one shared texture. Most are vector shapes passed through keep(), while the
 * vignette is computed pixel by pixel.
 */
#include "content/scenes/mission/hud_art.h"

#include <cmath>

#include "platform/ui/vector_art.h"

namespace vx::stage::hud_art {
namespace {

// Takes an rvalue because take() hands over the finished image: the drawing must not be used
// afterwards.
TexturePtr keep(VectorImage&& art) { return std::make_shared<Texture>(art.take()); }

}  // namespace

const TexturePtr& scopeMask() {
    static const TexturePtr texture = [] {
        constexpr int size = 1024;
        VectorImage art(size, size);
        const Vec2 centre{size / 2.0f};
        art.fill(Path{}.roundedRect({{0, 0}, {size, size}}, 0), rgb(0x000000));
        // The hole, 481 in radius, is cut before the rims are stroked, or it would remove their
        // inner half. In the HUD's window of 720 the clear view is about 677 across.
        art.erase(Path{}.circle(centre, size * 0.47f));
        art.stroke(Path{}.circle(centre, size * 0.47f), 14, rgb(0x0b0b0b));
        art.stroke(Path{}.circle(centre, size * 0.455f), 4, rgb(0x000000, 0.55f));
        return keep(std::move(art));
    }();
    return texture;
}

const TexturePtr& reticle() {
    static const TexturePtr texture = [] {
        constexpr int size = 1024;
        VectorImage art(size, size);
        const float c = size / 2.0f;
        const Color ink = rgb(0x050505, 0.92f);
        // Heavy posts from the rim, then the fine hairs through the middle.
        for (const Vec2& dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}}) {
            // Posts run from 470, just inside the mask's rim, to 150, where the fine hairs take
            // over. There is none above the centre.
            art.stroke(Path{}.moveTo(Vec2{c} + dir * 470.0f).lineTo(Vec2{c} + dir * 150.0f), 12, ink);
        }
        art.stroke(Path{}.moveTo({c - 150, c}).lineTo({c + 150, c}), 2.2f, ink);
        art.stroke(Path{}.moveTo({c, c - 300}).lineTo({c, c + 150}), 2.2f, ink);
        for (int i = 1; i <= 5; ++i) {
            // Marks sit at 26, 52, 78, 104 and 130, so the last still falls short of the posts at
            // 150. On the lower hair, even marks get the longer tick.
            const float step = static_cast<float>(i) * 26;
            art.fill(Path{}.circle({c + step, c}, 3.2f), ink);
            art.fill(Path{}.circle({c - step, c}, 3.2f), ink);
            art.fill(Path{}.circle({c, c + step}, 3.2f), ink);
            const float tick = i % 2 == 0 ? 10 : 6;
            art.stroke(Path{}.moveTo({c - tick, c + step}).lineTo({c + tick, c + step}), 1.6f, ink);
        }
        art.fill(Path{}.circle({c, c}, 2.6f), rgb(0xd02020));
        return keep(std::move(art));
    }();
    return texture;
}

const TexturePtr& crosshair() {
    static const TexturePtr texture = [] {
        constexpr int size = 64;
        VectorImage art(size, size);
        const float c = size / 2.0f;
        const Color line = rgb(0xffffff);
        for (const Vec2& dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            // A wider dark stroke goes down first and leaves 0.75 showing on each side of the
            // white, which keeps the cross visible against a bright scene.
            art.stroke(Path{}.moveTo(Vec2{c} + dir * 7.0f).lineTo(Vec2{c} + dir * 22.0f), 3.5f, rgb(0x000000, 0.5f));
            art.stroke(Path{}.moveTo(Vec2{c} + dir * 7.0f).lineTo(Vec2{c} + dir * 22.0f), 2, line);
        }
        art.fill(Path{}.circle({c, c}, 1.8f), line);
        return keep(std::move(art));
    }();
    return texture;
}

const TexturePtr& cracks() {
    static const TexturePtr texture = [] {
        constexpr int w = 1280, h = 720;
        VectorImage art(w, h);
        const Color glass = rgb(0xffffff, 0.55f);
        for (const Vec2& hit : {Vec2{260, 180}, Vec2{1010, 520}}) {
            for (int ray = 0; ray < 11; ++ray) {
                // Eleven steps of 0.571 make 6.281, almost a full turn, so the rays spread evenly.
                // The hit's x turns each star differently.
                const float angle = static_cast<float>(ray) * 0.571f + hit.x * 0.01f;
                Path crack;
                Vec2 at = hit;
                crack.moveTo(at);
                for (int bend = 0; bend < 4; ++bend) {
                    // Remainders stand in for chance, so the cracks come out the same on every
                    // run. Turns stay within 0.24 radians and pieces are 40, 70 or 100 long: ray 0
                    // starts with a turn of -0.24 and a length of 40, then +0.12 and 70.
                    const float turn = angle + static_cast<float>((ray * 7 + bend * 3) % 5 - 2) * 0.12f;
                    at += Vec2{std::cos(turn), std::sin(turn)} * (40.0f + static_cast<float>((ray + bend) % 3) * 30);
                    crack.lineTo(at);
                }
                art.stroke(crack, 2.2f, glass);
            }
            for (int ring = 1; ring <= 2; ++ring)
                art.stroke(Path{}.circle(hit, 22.0f * static_cast<float>(ring)), 1.6f, glass);
        }
        return keep(std::move(art));
    }();
    return texture;
}

const TexturePtr& fireMark() {
    static const TexturePtr texture = [] {
        constexpr int size = 256;
        VectorImage art(size, size);
        const Vec2 c{size / 2.0f};
        const Color ink = rgb(0x1a1204);
        art.stroke(Path{}.circle(c, 70), 12, ink);
        art.stroke(Path{}.circle(c, 30), 10, ink);
        for (const Vec2& dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            art.stroke(Path{}.moveTo(c + dir * 40.0f).lineTo(c + dir * 100.0f), 10, ink);
        }
        return keep(std::move(art));
    }();
    return texture;
}

const TexturePtr& ring() {
    static const TexturePtr texture = [] {
        constexpr int size = 256;
        VectorImage art(size, size);
        // White, so that the image's colour decides the tint, as the stealth meter does with its
        // blue. The outer edge reaches 121 of the 128 available and is not clipped.
        art.stroke(Path{}.circle(Vec2{size / 2.0f}, size * 0.44f), 16, rgb(0xffffff));
        return keep(std::move(art));
    }();
    return texture;
}

const TexturePtr& vignette() {
    static const TexturePtr texture = [] {
        constexpr int w = 320, h = 180;
        Image image(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Both axes run from -1 to about 1, which makes the shading an ellipse on this
                // wide image. It is clear up to 0.55. The middle of the left edge has length 1 and
                // alpha 118, and the outermost corners, past 1.35, reach the full 200.
                const Vec2 p{(static_cast<float>(x) / w - 0.5f) * 2, (static_cast<float>(y) / h - 0.5f) * 2};
                const float edge = glm::smoothstep(0.55f, 1.35f, glm::length(p));
                std::uint8_t* pixel = image.at(x, y);
                pixel[0] = pixel[1] = pixel[2] = 0;
                pixel[3] = static_cast<std::uint8_t>(edge * 200);
            }
        }
        return std::make_shared<Texture>(std::move(image));
    }();
    return texture;
}

}  // namespace vx::stage::hud_art
