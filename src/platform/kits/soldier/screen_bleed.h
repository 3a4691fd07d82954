#pragma once

#include "platform/scene/component.h"

namespace vx {

/// A red wash over the whole picture that a hit raises and that fades by itself. The strength is shared, so that
/// whatever hurts the player only has to add to it.
class ScreenBleed : public Component {
public:
    static float strength;        ///< 0 clear; 1 and above fully red at the edges
    float fadePerSecond = 0.35f;  ///< of strength, in real time, so that it also fades in slow motion

private:
    void frame() override;
    void drawOverlay(Overlay& overlay) override;
};

}  // namespace vx
