#pragma once

#include <filesystem>

#include "platform/render/texture.h"

namespace vx {

/// Writes `image` as a PNG file, replacing any file of that name. Throws an error naming the file when it cannot be
/// written (a missing folder, a full or read-only disk).
void savePng(const Image& image, const std::filesystem::path& file);

}  // namespace vx
