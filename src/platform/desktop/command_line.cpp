/*
 * Declares the options to CLI11, lets it parse the arguments into LaunchOptions, and turns
 * whatever ends the parse early into an exit code.
 */
#include "platform/desktop/command_line.h"

#include <charconv>

#include <CLI/CLI.hpp>

namespace vx {
namespace {

constexpr int largestSide = 16384;  ///< pixels; more is a typing slip, not a screen

/// "1280x720" to its two sides, or an error that says what was expected.
std::string readSize(const std::string& text, LaunchOptions& options) {
    const auto parse = [](std::string_view digits, int& side) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
        // from_chars stops at the first character that is not part of a number, so the end must be
        // reached too: "720p" parses as 720 but is refused. A number too large for an int comes
        // back as an error.
        return error == std::errc{} && end == digits.data() + digits.size() && side > 0 && side <= largestSide;
    };
    // Only the first x divides the text, so "1280x720x2" fails on its second piece, "720x2".
    const std::size_t cross = text.find('x');
    int width = 0;
    int height = 0;
    if (cross == std::string::npos || !parse(std::string_view(text).substr(0, cross), width) ||
        !parse(std::string_view(text).substr(cross + 1), height)) {
        return "must be WIDTHxHEIGHT in pixels, such as 1280x720, not \"" + text + "\"";
    }
    // Written only once both sides have parsed, so a bad size leaves the options as they were.
    options.width = width;
    options.height = height;
    return {};
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv, std::string_view version, std::ostream& out,
                            std::ostream& err) {
    CommandLine result;
    LaunchOptions& options = result.options;
    CLI::App app{"Vexmoor Arena: a sniper game.", "vexmoor"};
    app.set_version_flag("--version", std::string(version));

    // CLI11 keeps a reference to this string and fills it during the parse, so it must live until
    // then.
    std::string data;
    app.add_option("--data", data, "Keep saves and settings in this folder")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size",
           [&](const std::string& text) {
               if (std::string problem = readSize(text, options); !problem.empty()) {
                   // A ValidationError is a ParseError, so the handler around the parse catches it
                   // as well.
                   throw CLI::ValidationError("--size", problem);
               }
           },
           "The window's size in pixels (default 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 switches)");
    app.add_option("--scene", options.scene, "Open this scene in place of the splash")->type_name("NAME");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as exceptions too: exit prints them to out and returns 0, while
        // errors go to err with a nonzero code.
        result.exit = app.exit(error, out, err);
        return result;
    }
    if (!data.empty()) options.data = data;
    return result;
}

}  // namespace vx
