/*
 * Checks that a hidden window gives back the pixels drawn into it, and that pictures survive being
 * saved as PNG. The device tests use the drawing fixture and are skipped where nothing can be
 * drawn; the PNG tests need no device and run anywhere.
 */
#include <filesystem>

#include <stb/stb_image.h>

#include "platform/render/drawing_test.h"

namespace vx {
namespace {

using GraphicsDeviceTest = DrawingTest;

TEST_F(GraphicsDeviceTest, HiddenWindowHasTheAskedSizeAndReadsBackWhatWasDrawn) {
    EXPECT_EQ(device->drawableSize(), size);
    EXPECT_FALSE(device->rendererName().empty());
    Camera& camera = addCamera({0, 0, 0});
    // A flat colour in an empty world makes every pixel predictable, so two opposite corners are
    // enough to show that the picture fills the window.
    camera.clear = Camera::Clear::Colour;
    camera.background = Color{0, 1, 0};
    // Every level, since those with anti-aliasing draw elsewhere and copy the picture over.
    for (int quality = 0; quality < 4; ++quality) {
        world.service<Display>().setQuality(quality);
        const Image picture = drawn();
        ASSERT_EQ(picture.width, 160);
        ASSERT_EQ(picture.height, 120);
        EXPECT_EQ(rgbAt(picture, 0, 0), (std::array{0, 255, 0})) << "quality " << quality;
        EXPECT_EQ(rgbAt(picture, 159, 119), (std::array{0, 255, 0})) << "quality " << quality;
    }
}

TEST_F(GraphicsDeviceTest, SecondWindowIsRefused) {
    // The fixture already holds a device, so this one would be the second.
    EXPECT_THROW(GraphicsDevice(WindowOptions{.hidden = true}), GraphicsError);
}

}  // namespace

TEST(Png, SavedPictureLoadsBackPixelForPixel) {
    Image image(3, 2);
    // Six pixels of four bytes give values from 0 to 253: all different, none wrapping round, and
    // alpha varies too.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 11);
    const auto file = std::filesystem::temp_directory_path() / "vexmoor_png_test.png";
    savePng(image, file);
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asks for four channels whatever the file holds, to match the image's layout.
    stbi_uc* loaded = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_TRUE(std::equal(image.pixels.begin(), image.pixels.end(), loaded));
    stbi_image_free(loaded);
    std::filesystem::remove(file);
}

TEST(Png, UnwritablePlaceIsAnErrorNamingTheFile) {
    const Image image(2, 2);
    try {
        savePng(image, "/nonexistent-folder/shot.png");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("shot.png"), std::string::npos);
    }
    EXPECT_THROW(savePng(Image{}, "empty.png"), std::runtime_error);
}

}  // namespace vx
