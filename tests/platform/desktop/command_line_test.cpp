/*
 * Runs the command line reader on made-up arguments and checks the options, the exit code and the
 * text it writes. `read` wraps the call and collects both output streams next to the result, so a
 * test can look at all three together.
 */
#include "platform/desktop/command_line.h"

#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace vx {
namespace {

struct Read {
    CommandLine line;
    std::string out;
    std::string err;
};

Read read(std::vector<const char*> args) {
    // Options start at the second argument, after the program's name. The array has no closing
    // null pointer, so the reader must go by the count.
    args.insert(args.begin(), "vexmoor");
    std::ostringstream out;
    std::ostringstream err;
    Read result{readCommandLine(static_cast<int>(args.size()), args.data(), "1.2.3", out, err)};
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(CommandLine, ReadsEveryOption) {
    // An empty `exit` means that the program should go on and start.
    const Read none = read({});
    EXPECT_FALSE(none.line.exit);
    EXPECT_EQ(none.line.options.width, 1280);
    EXPECT_FALSE(none.line.options.data);

    const Read all = read({"--data", "/tmp/saves", "--size", "800x600", "--fullscreen", "--scene", "Menu Scene"});
    ASSERT_FALSE(all.line.exit) << all.err;
    EXPECT_EQ(all.line.options.data, std::filesystem::path("/tmp/saves"));
    EXPECT_EQ(all.line.options.width, 800);
    EXPECT_EQ(all.line.options.height, 600);
    EXPECT_TRUE(all.line.options.fullscreen);
    EXPECT_EQ(all.line.options.scene, "Menu Scene");
}

TEST(CommandLine, HelpAndVersionExitCleanly) {
    const Read help = read({"--help"});
    // An empty optional is not equal to 0, so this also shows that an exit was asked for.
    EXPECT_EQ(help.line.exit, 0);
    EXPECT_NE(help.out.find("--scene"), std::string::npos);
    const Read version = read({"--version"});
    EXPECT_EQ(version.line.exit, 0);
    EXPECT_NE(version.out.find("1.2.3"), std::string::npos);
}

TEST(CommandLine, AnErrorNamesTheOption) {
    const std::vector<std::vector<const char*>> bad = {
        {"--size", "800"},     {"--size", "0x600"},     {"--size", "800x"}, {"--size", "800x600x2"},
        {"--size", "-800x60"}, {"--size", "99999x600"}, {"--scene"},        {"--data"},
        {"--colour", "red"},   {"--fullscreen=maybe"},
    };
    for (const auto& args : bad) {
        const Read result = read(args);
        // Cuts off a value joined by an equals sign: `--fullscreen=maybe` is looked for as
        // `--fullscreen`. Without the sign the whole argument is kept.
        const std::string option = std::string(args[0]).substr(0, std::string(args[0]).find('='));
        SCOPED_TRACE(option);
        // Must come first, as the next line reads the value inside.
        ASSERT_TRUE(result.line.exit);
        EXPECT_NE(*result.line.exit, 0);
        EXPECT_NE(result.err.find(option), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace vx
