#include <filesystem>

#include <stb/stb_image.h>

#include "platform/render/drawing_test.h"
#include "platform/render/png.h"

namespace vx {
namespace {

using GraphicsDeviceTest = DrawingTest;

TEST_F(GraphicsDeviceTest, HiddenWindowHasTheAskedSizeAndReadsBackWhole) {
    EXPECT_EQ(device->drawableSize(), size);
    EXPECT_FALSE(device->rendererName().empty());
    const Image picture = device->readPixels();
    EXPECT_EQ(picture.width, 160);
    EXPECT_EQ(picture.height, 120);
    EXPECT_EQ(picture.pixels.size(), 160u * 120u * 4u);
}

TEST_F(GraphicsDeviceTest, SecondWindowIsRefused) {
    EXPECT_THROW(GraphicsDevice(WindowOptions{.hidden = true}), GraphicsError);
}

}  // namespace

TEST(Png, SavedPictureLoadsBackPixelForPixel) {
    Image image(3, 2);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 11);
    const auto file = std::filesystem::temp_directory_path() / "vexmoor_png_test.png";
    savePng(image, file);
    int width = 0;
    int height = 0;
    int channels = 0;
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
