#pragma once

#include "platform/base/math.h"
#include "platform/scene/service.h"

namespace vx {

/// The screen that the game is shown on, as the game sees it: its size and the quality of the drawing.
/// The window (or the headless runner) keeps the size up to date.
class Display : public Service {
public:
    static constexpr Vec2 reference{1280, 720};  ///< the size that the UI is laid out for

    Vec2 size() const { return size_; }
    float aspect() const { return size_.x / size_.y; }
    void setSize(Vec2 pixels) { size_ = glm::max(pixels, Vec2{1}); }

    /// 0 lowest to 3 highest.
    int quality() const { return quality_; }
    void setQuality(int level) { quality_ = glm::clamp(level, 0, 3); }

    bool fullscreen() const { return fullscreen_; }
    /// Asks the window to change; it sets `fullscreen` once it has.
    void requestFullscreen(bool on) { wantsFullscreen_ = on; }
    bool wantsFullscreen() const { return wantsFullscreen_; }
    void setFullscreen(bool on) { fullscreen_ = wantsFullscreen_ = on; }

private:
    Vec2 size_ = reference;
    int quality_ = 2;
    bool fullscreen_ = false;
    bool wantsFullscreen_ = false;
};

}  // namespace vx
