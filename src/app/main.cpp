// The game: its window, its options, and the main loop until the player quits.

#include <iostream>
#include <random>

#include "app/game.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/game_loop.h"
#include "platform/desktop/window_screen.h"

int main(int argc, char** argv) {
    using namespace vx;
    const CommandLine line = readCommandLine(argc, argv, VEXMOOR_VERSION, std::cout, std::cerr);
    if (line.exit) return *line.exit;
    const LaunchOptions& options = line.options;

    try {
        World world{std::random_device{}()};
        // A misspelt --scene is told before a window flashes up, and a machine that cannot draw is told before
        // anything is written to the save.
        startScenes(world, options.scene);
        WindowScreen screen{world, options};
        startServices(world, options.data);
        GameLoop{world, screen}.run();
    } catch (const std::exception& error) {
        // No display, no OpenGL ES 3, a scene that the game lacks: one line, and a status that says so.
        std::cerr << "vexmoor: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
