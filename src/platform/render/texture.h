#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

/// A picture in memory: rows from the top, four bytes a pixel (sRGB red, green, blue and straight alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width * height) * 4) {}
    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

/// What the renderer draws from: a picture made by the game's own code, or the target of a camera.
/// The renderer uploads a picture again whenever its `version` changes, so a texture can be drawn into and shown
/// again (a glyph atlas that grows, a photograph rendered once).
class Texture {
public:
    enum class Filter : std::uint8_t { Smooth, Sharp };

    /// A picture to be uploaded.
    explicit Texture(Image image, Filter filter = Filter::Smooth) : image_(std::move(image)), filter_(filter) {}
    /// The colour target of a camera, `width` by `height` pixels.
    static std::shared_ptr<Texture> renderTarget(int width, int height) {
        auto target = std::make_shared<Texture>(Image{}, Filter::Smooth);
        target->targetWidth_ = width;
        target->targetHeight_ = height;
        return target;
    }

    bool isRenderTarget() const { return targetWidth_ > 0; }
    int width() const { return isRenderTarget() ? targetWidth_ : image_.width; }
    int height() const { return isRenderTarget() ? targetHeight_ : image_.height; }
    Filter filter() const { return filter_; }

    const Image& image() const { return image_; }
    /// For changes to the picture; they show from the next drawing on.
    Image& edit() {
        ++version_;
        return image_;
    }
    std::uint32_t version() const { return version_; }
    /// Tells textures apart for the whole run, even one made where another was freed.
    std::uint64_t serial() const { return serial_; }

private:
    Image image_;
    Filter filter_;
    std::uint32_t version_ = 1;
    std::uint64_t serial_ = ++made_;
    static inline std::uint64_t made_ = 0;  ///< main thread only, as drawing is
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vx
