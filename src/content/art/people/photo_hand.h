#pragma once

#include "content/art/model.h"
#include "platform/animation/clip.h"

namespace vx::art {

/// The child of the photo hand that shows the target's picture: a card facing the camera (-Z), uv-mapped from its
/// bottom left, for a `MeshRenderer::picture`.
inline constexpr std::string_view photoCard = "Photo";

/// The intro's left hand holding a photograph up, in the frame of a camera that looks along +Z: the card faces the
/// camera, the forearm reaches in from the bottom left.
Part photoHandModel(Color skin, Color sleeve);

/// "HandAnimation": the hand comes up from below the view, holds the photograph before the eyes, and tilts it a little
/// to the light. For an `Animation` on the root of `photoHandModel`.
ClipPtr handAnimationClip();

}  // namespace vx::art
