/*
 * Plays a short script on a scene of one flat colour, then reads the saved PNG back to check its
 * middle, and checks the names of the pictures saved unasked at key moments. The define makes
 * stb_image.h emit its function bodies here, so it has to precede the include and stand in only
 * one source file of a program.
 */
#define STB_IMAGE_IMPLEMENTATION
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stdlib.h>

#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "playtest/playthrough.h"

namespace vx::playtest {
namespace {

namespace fs = std::filesystem;

/// The colour at the middle of a PNG file, or nothing if it cannot be read.
std::optional<std::array<int, 3>> middleOf(const fs::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    // Four bytes a pixel hold whatever the file has, because four channels were asked for. At 1280
    // by 720 the offset would be (360 * 1280 + 640) * 4 = 1845760.
    const stbi_uc* middle = pixels + (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
    const std::array<int, 3> colour{middle[0], middle[1], middle[2]};
    stbi_image_free(pixels);
    return colour;
}

TEST(Shots, ShotAndKeyMomentsSaveWhatIsDrawn) {
    // The final 0 leaves a driver already chosen in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const fs::path folder = fs::temp_directory_path() / fmt::format("vexmoor-shots-{}", getpid());
    fs::remove_all(folder);
    std::ostringstream out;
    Playthrough game{{.seed = 1, .shots = folder / "moments"}, out};
    game.world().addScene("Panel", [](World& world) {
        Canvas& canvas = world.create("Canvas").add<Canvas>();
        addElement(canvas.object(), "Fill").stretch({}).object().add<ImageView>().color = Color{1, 0.6f, 0, 1};
    });
    std::istringstream script("load \"Panel\"\nwait 0.1\nshot " + (folder / "panel.png").string() + "\n");
    try {
        game.run(readScript(script, "test", Playthrough::commands()));
    } catch (const Failure& error) {
        // Only a machine that gives no picture skips the case; another failure is thrown on and
        // fails it.
        if (std::string(error.what()).find("no picture") != std::string::npos) GTEST_SKIP() << error.what();
        throw;
    }

    const auto middle = middleOf(folder / "panel.png");
    ASSERT_TRUE(middle);
    EXPECT_NEAR((*middle)[0], 255, 2);
    // The fill's green is 0.6, and 0.6 * 255 = 153.
    EXPECT_NEAR((*middle)[1], 153, 3);
    EXPECT_NEAR((*middle)[2], 0, 2);

    std::vector<std::string> moments;
    for (const auto& entry : fs::directory_iterator(folder / "moments")) moments.push_back(entry.path().filename());
    // A directory is listed in no fixed order; the padded numbers make the order of names the
    // order of saving. The load ends on frame 1, and 0.1 s adds six more for the picture at the
    // end.
    std::ranges::sort(moments);
    ASSERT_EQ(moments.size(), 2U);
    EXPECT_TRUE(moments[0].starts_with("001-frame1-Panel")) << moments[0];
    EXPECT_TRUE(moments[1].starts_with("002-frame7-end")) << moments[1];
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vx::playtest
