/*
 * Draws the pictures, trailers and icons of the two promoted games from vector shapes, so no image
 * files are loaded. Each scene is a function of a phase from 0 to 1 and a size; `draw` picks the
 * scene, and the public functions choose phases and sizes and wrap the results in textures.
 * Pictures and icons are drawn on first request and kept for the rest of the run. A clip is
 * remembered only through weak pointers, so its frames live as long as a caller holds them.
 */
#include "platform/sdk/promotion_art.h"

#include <array>
#include <cmath>
#include <future>
#include <memory>
#include <numbers>

#include "platform/ui/vector_art.h"

namespace vx {
namespace {

constexpr int width = 320;
constexpr int height = 180;
// At `promotionClipRate`, 12 a second, this makes a loop of two seconds.
constexpr int clipFrames = 24;
constexpr float tau = 2 * std::numbers::pi_v<float>;

/// A sky of `bands` flat bands from `top` down to `low`. Each band reaches a pixel under the next one's edge, so that
/// the edges blend over colour rather than over nothing.
Image sky(int w, int h, Color top, Color low, int bands) {
    VectorImage image(w, h);
    const float width = static_cast<float>(w);
    const float height = static_cast<float>(h);
    for (int i = 0; i < bands; ++i) {
        // Runs from 0 at the first band to 1 at the last, so `bands` must be at least 2. With a
        // height of 180, the last band starts at 126 and fills the rest.
        const float t = static_cast<float>(i) / static_cast<float>(bands - 1);
        const float from = height * t * 0.7f;
        const float to =
            i + 1 < bands ? height * static_cast<float>(i + 1) / static_cast<float>(bands - 1) * 0.7f : height;
        image.fill(Path().roundedRect({{0, from}, {width, to - from}}, 0), mix(top, low, t));
    }
    return image.take();
}

/// A sailing boat crossing a sunset sea; `phase` from 0 to 1 runs the waves and the boat's bobbing once.
Image drawOrrin(float phase, int w = width, int h = height) {
    VectorImage image(sky(w, h, rgb(0x3b2d6b), rgb(0xff9a4d), 8));
    // Scales lengths drawn for a height of 180 to the height asked for: at 128 it is about 0.71.
    const float k = static_cast<float>(h) / height;
    image.fill(Path().circle({w * 0.7f, 96 * k}, 30 * k), rgb(0xffd77a));
    for (int row = 0; row < 4; ++row) {
        Path wave;
        const float base = (110 + row * 18) * k;
        wave.moveTo({0, static_cast<float>(h)});
        for (int x = 0; x <= w; x += 8) {
            // The phase is added in whole turns, so the waves at 1 are the same as at 0. Each row
            // runs a fifth of a turn ahead of the one behind it, which keeps the rows from moving
            // as one.
            const float y = base + std::sin(static_cast<float>(x) * 0.05f + (phase + row * 0.2f) * tau) * 4 * k;
            wave.lineTo({static_cast<float>(x), y});
        }
        wave.lineTo({static_cast<float>(w), static_cast<float>(h)}).close();
        image.fill(wave, mix(rgb(0x2a6f9e), rgb(0x123a5c), row / 3.0f));
    }
    const float bob = std::sin(phase * tau) * 3 * k;
    // Goes from 60 to 220 in units of a 180-high scene; at the still picture's phase of 0.35 the
    // boat stands at 116.
    const float x = (60 + 160 * phase) * k;
    const float y = 118 * k + bob;
    image.fill(Path().polygon({{x - 34 * k, y}, {x + 34 * k, y}, {x + 22 * k, y + 14 * k}, {x - 22 * k, y + 14 * k}}),
               rgb(0x6b3b1f));
    image.stroke(Path().moveTo({x, y}).lineTo({x, y - 62 * k}), 3 * k, rgb(0x3a2414));
    image.fill(Path().polygon({{x + 2 * k, y - 60 * k}, {x + 2 * k, y - 6 * k}, {x + 36 * k, y - 8 * k}}),
               rgb(0xf4efe4));
    image.fill(Path().polygon({{x - 2 * k, y - 52 * k}, {x - 2 * k, y - 8 * k}, {x - 26 * k, y - 10 * k}}),
               rgb(0xe0d6c2));
    image.fill(Path().polygon({{x, y - 62 * k}, {x + 14 * k, y - 58 * k}, {x, y - 54 * k}}), rgb(0xe8424a));
    return image.take();
}

/// A rally car sliding along a road through hills; `phase` runs the road markings and the dust once.
Image drawVesk(float phase, int w = width, int h = height) {
    VectorImage image(sky(w, h, rgb(0x4fa3e0), rgb(0xcfe9f7), 6));
    const float k = static_cast<float>(h) / height;
    image.fill(Path().polygon({{0, 110 * k}, {w * 0.3f, 60 * k}, {w * 0.6f, 105 * k}, {0, 120 * k}}), rgb(0x6f9a52));
    image.fill(Path().polygon({{w * 0.4f, 115 * k},
                               {w * 0.75f, 55 * k},
                               {static_cast<float>(w), 100 * k},
                               {static_cast<float>(w), 120 * k}}),
               rgb(0x5b8644));
    image.fill(Path().roundedRect({{0, 112 * k}, {static_cast<float>(w), 70 * k}}, 0), rgb(0xc9a46a));
    image.fill(Path().roundedRect({{0, 128 * k}, {static_cast<float>(w), 36 * k}}, 0), rgb(0x4a4d55));
    // The markings are 44 apart and move left by 44 over the phase, so each ends where its
    // neighbour began and the loop has no jump. The last one, at 352, starts beyond the right edge
    // of a 320-wide picture and reaches 308, filling the gap that opens there.
    for (int i = -1; i < 9; ++i) {
        const float x = (static_cast<float>(i) * 44 - phase * 44) * k;
        image.fill(Path().roundedRect({{x, 144 * k}, {24 * k, 4 * k}}, 2 * k), rgb(0xf2f4f7));
    }
    // The car stays in the middle; the markings, dust and wheels alone give the motion.
    const float cx = w * 0.5f;
    const float cy = 132 * k;
    for (int puff = 0; puff < 4; ++puff) {
        // Four puffs a quarter of a cycle apart: at phase 0.35 they are at 0.35, 0.6, 0.85 and
        // 0.1. A puff grows, rises and fades to nothing as this nears 1, so its return to the car
        // is not seen.
        const float t = std::fmod(phase + puff * 0.25f, 1.0f);
        image.fill(Path().circle({cx - (40 + 50 * t) * k, cy + 2 * k - 8 * t * k}, (5 + 10 * t) * k),
                   rgb(0xe6d3ad, 0.7f * (1 - t)));
    }
    image.fill(Path().roundedRect({{cx - 40 * k, cy - 18 * k}, {80 * k, 18 * k}}, 5 * k), rgb(0xe8424a));
    image.fill(Path().roundedRect({{cx - 22 * k, cy - 30 * k}, {40 * k, 14 * k}}, 5 * k), rgb(0xc7313a));
    image.fill(Path().roundedRect({{cx - 16 * k, cy - 27 * k}, {28 * k, 9 * k}}, 3 * k), rgb(0x9ed4f2));
    image.fill(Path().roundedRect({{cx - 30 * k, cy - 12 * k}, {22 * k, 6 * k}}, 2 * k), rgb(0xffffff));
    for (float wheel : {-24.0f, 24.0f}) {
        image.fill(Path().circle({cx + wheel * k, cy}, 9 * k), rgb(0x1c1d21));
        image.fill(Path().circle({cx + wheel * k, cy}, 4 * k), rgb(0xb8bcc4));
        // Three whole turns over the phase, so the spoke ends at the angle where it began.
        const float spoke = -phase * tau * 3;
        image.stroke(Path()
                         .moveTo({cx + wheel * k + std::cos(spoke) * 4 * k, cy + std::sin(spoke) * 4 * k})
                         .lineTo({cx + wheel * k - std::cos(spoke) * 4 * k, cy - std::sin(spoke) * 4 * k}),
                     1.5f * k, rgb(0x1c1d21));
    }
    return image.take();
}

Image draw(PromotedGame game, float phase, int w, int h) {
    return game == PromotedGame::Orrin ? drawOrrin(phase, w, h) : drawVesk(phase, w, h);
}

// The enum's values index the two-element caches below, so another game would need larger arrays
// as well as a scene and a text of its own.
std::size_t slot(PromotedGame game) { return static_cast<std::size_t>(game); }

}  // namespace

PromotionText promotionText(PromotedGame game) {
    if (game == PromotedGame::Orrin) return {"Orrin Tides", "Sail the storm coast. Free to play."};
    return {"Vesk Rally", "Drift the mountain stages. Free to play."};
}

const TexturePtr& promotionPicture(PromotedGame game) {
    static std::array<TexturePtr, 2> pictures;
    TexturePtr& picture = pictures[slot(game)];
    // Drawn at the same phase as the icon, so both show the same moment.
    if (!picture) picture = std::make_shared<Texture>(draw(game, 0.35f, width, height));
    return picture;
}

std::vector<TexturePtr> promotionClip(PromotedGame game) {
    static std::array<std::vector<std::weak_ptr<Texture>>, 2> held;
    std::vector<std::weak_ptr<Texture>>& kept = held[slot(game)];
    std::vector<TexturePtr> clip;
    for (const std::weak_ptr<Texture>& frame : kept) {
        // Only frames that someone still holds can be locked. A partly released clip comes up
        // short of 24 and is drawn anew in full, so a returned clip is always complete and in
        // order.
        if (TexturePtr still = frame.lock()) clip.push_back(std::move(still));
    }
    if (clip.size() == static_cast<std::size_t>(clipFrames)) return clip;

    // The frames share nothing, so they are drawn side by side: the menu that shows them waits for them.
    clip.clear();
    std::vector<std::future<Image>> frames;
    for (int frame = 0; frame < clipFrames; ++frame) {
        // Stops at 23/24, since phase 1 would repeat frame 0 when the clip loops.
        const float phase = static_cast<float>(frame) / clipFrames;
        frames.push_back(std::async(std::launch::async, [game, phase] { return draw(game, phase, width, height); }));
    }
    // Collected in the order of the frames, whichever finishes first, and made into textures on
    // the calling thread; only the drawing runs on the others.
    for (std::future<Image>& frame : frames) clip.push_back(std::make_shared<Texture>(frame.get()));
    kept.assign(clip.begin(), clip.end());
    return clip;
}

const TexturePtr& promotionIcon(PromotedGame game) {
    static std::array<TexturePtr, 2> icons;
    TexturePtr& icon = icons[slot(game)];
    if (!icon) {
        // The middle of the picture, drawn square.
        const Image wide = draw(game, 0.35f, 228, 128);
        // The scene is 228 wide, close to the picture's proportions at this height. Leaving out 50
        // columns on either side, (228 - 128) / 2, keeps columns 50 to 177, copied four bytes to a
        // pixel.
        Image square(128, 128);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) std::copy_n(wide.at(x + 50, y), 4, square.at(x, y));
        }
        icon = std::make_shared<Texture>(std::move(square));
    }
    return icon;
}

}  // namespace vx
