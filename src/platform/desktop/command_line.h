#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// How the player asked the game to start.
struct LaunchOptions {
    std::optional<std::filesystem::path> data;  ///< the folder for saves and settings, in place of the usual ones
    int width = 1280;                           ///< of the window, in pixels
    int height = 720;
    bool fullscreen = false;
    std::string scene;  ///< the scene to open in place of the splash; empty for the splash
};

/// What a command line comes to: options to run with, or an exit code once help, the version or an error that
/// names the bad option have been printed.
struct CommandLine {
    LaunchOptions options;
    std::optional<int> exit;
};

/// Reads `vexmoor [--data DIR] [--size WxH] [--fullscreen] [--scene NAME] [--help] [--version]`.
CommandLine readCommandLine(int argc, const char* const* argv, std::string_view version, std::ostream& out,
                            std::ostream& err);

}  // namespace vx
