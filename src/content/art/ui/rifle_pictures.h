#pragma once

#include "platform/render/texture.h"

namespace vx::rifle_pictures {

/// The side view of rifle `rifle`, as its model stands with its standard parts: a white shape on a clear ground, its
/// barrel to the right, for the menus to tint. Drawn once for each rifle and kept for the run.
const TexturePtr& side(int rifle);

}  // namespace vx::rifle_pictures
