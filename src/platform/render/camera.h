#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/color.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace vx {

/// A view of the world from its object, looking along the object's forward. Each enabled camera draws in turn, the
/// lowest `depth` first, so a later one can lay the rifle or a picture-in-picture over an earlier one.
class Camera : public Component {
public:
    /// What is in the picture before the camera draws.
    enum class Clear : std::uint8_t {
        Sky,     ///< the environment's sky
        Colour,  ///< `background`
        Depth,   ///< what earlier cameras drew, with nothing in front of it: for a view laid over another
        Nothing,
    };

    /// The tag of the camera that `main` finds.
    static constexpr std::string_view mainTag = "MainCamera";
    /// The first live camera on an object tagged `mainTag`, else null.
    static Camera* main(const World& world);

    float fieldOfView = 60;         ///< vertical, in degrees
    float nearClip = 0.1f;          ///< metres
    float farClip = 1000;           ///< metres; nothing further away is drawn
    float depth = 0;                ///< order of drawing; equal depths draw in the order the cameras came alive
    Rect viewport{{0, 0}, {1, 1}};  ///< the part of the picture it fills, in fractions from the top left
    Clear clear = Clear::Sky;
    Color background = rgb(0x202830);
    std::uint32_t layers = ~0U;  ///< which layers of renderers it sees, one bit each
    TexturePtr target;           ///< draws into this render target instead of the window when set
    /// Lights its picture as by day whatever the sky: a studio's, whose photograph must read by night too.
    bool daylight = false;

    /// The camera's picture in pixels: the viewport of the target or, without one, of the screen.
    Rect pixelRect() const;
    Mat4 view() const;
    Mat4 projection() const;
    /// The point `distance` metres in front of the camera under a pixel of the screen (from its top left).
    Vec3 screenToWorld(Vec2 pixel, float distance) const;
    /// The unit direction from the camera through a pixel of the screen.
    Vec3 directionThrough(Vec2 pixel) const;
    /// The pixel (from the top left) under a point, and in z its distance in front of the camera (negative behind).
    Vec3 worldToScreen(Vec3 point) const;

private:
    void onEnabled() override;
    void onDisabled() override;
    Vec2 screenSize() const;
};

}  // namespace vx
