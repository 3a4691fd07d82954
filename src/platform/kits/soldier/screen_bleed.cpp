/*
 * Fades one shared strength and draws it as a red vignette stretched over the screen. The texture
 * is built on the first draw that needs it and reused from then on.
 */
#include "platform/kits/soldier/screen_bleed.h"

#include "platform/render/texture.h"
#include "platform/ui/overlay.h"

namespace vx {
namespace {

/// Clear in the middle and deep red toward the edges, where the eye reads it without losing the target.
const TexturePtr& vignette() {
    static const TexturePtr texture = [] {
        constexpr int side = 64;
        Image image(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Vec2 from = (Vec2{x + 0.5f, y + 0.5f} / float(side) - 0.5f) * 2.0f;
                // Distance from the middle, 0 up to 0.45 and 1 from 1.2 on; at 0.825 it is 0.5,
                // which gives an alpha of 80.
                const float edge = std::clamp((glm::length(from) - 0.45f) / 0.75f, 0.0f, 1.0f);
                std::uint8_t* pixel = image.at(x, y);
                pixel[0] = 150;
                pixel[1] = 8;
                pixel[2] = 12;
                pixel[3] = static_cast<std::uint8_t>(std::lround(255 * (0.25f + 0.75f * edge) * edge));
            }
        }
        return std::make_shared<Texture>(std::move(image));
    }();
    return texture;
}

}  // namespace

float ScreenBleed::strength = 0;

// Stopping at 0 lets the next hit count in full.
void ScreenBleed::frame() { strength = std::max(0.0f, strength - fadePerSecond * Time::realDelta); }

void ScreenBleed::drawOverlay(Overlay& overlay) {
    if (strength <= 0) return;
    // Strength above 1 looks no redder but takes longer to fade.
    overlay.texture({{0, 0}, overlay.screenSize()}, vignette(), rgb(0xffffff, std::min(strength, 1.0f)));
}

}  // namespace vx
