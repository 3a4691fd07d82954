/*
 * Saves a picture to disk as a four-channel PNG through stb_image_write, turning an empty picture
 * or a failed write into an exception.
 */
#include "platform/render/png.h"

#include <stdexcept>
#include <string>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace vx {

void savePng(const Image& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0)
        throw std::runtime_error("cannot save an empty picture as " + file.string());
    // Bytes from one row to the next, four a pixel with no padding.
    const int stride = image.width * 4;
    if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), stride) == 0) {
        throw std::runtime_error("could not write the picture " + file.string());
    }
}

}  // namespace vx
