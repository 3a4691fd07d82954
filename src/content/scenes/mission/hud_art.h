#pragma once

#include "platform/render/texture.h"

/// The drawn pictures of the mission's heads-up display, made once and kept.
namespace vx::stage::hud_art {

/// Black all round a soft-edged round window, with the tube's dark rim.
const TexturePtr& scopeMask();
/// A fine cross with range marks and heavier posts towards the edge, on clear ground.
const TexturePtr& reticle();
/// The small cross drawn at the centre of the view while the scope is out.
const TexturePtr& crosshair();
/// Cracks spreading over the screen glass, when the player is hit.
const TexturePtr& cracks();
/// A round bullet-hole target for the fire button.
const TexturePtr& fireMark();
/// A thin ring, for the stealth meter's radial fill.
const TexturePtr& ring();
/// The soft vignette at the edges of the slow-motion view.
const TexturePtr& vignette();

}  // namespace vx::stage::hud_art
