// Prints the game's figures beside their budgets, and fails if one is missed. Not a test: these machines are noisy,
// so each figure is a ratio within one run or a budget with room to spare.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/game.h"
#include "platform/desktop/headless_runner.h"
#include "platform/render/graphics_device.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"

namespace vx {
namespace {

struct Figure {
    std::string name;
    double value;
    double budget;
    bool atMost;  ///< the budget is a ceiling, else a floor
    std::string unit;

    bool met() const { return atMost ? value <= budget : value >= budget; }
};

/// Seconds since the kernel started this process, so that loading the libraries counts too.
double secondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which is in parentheses and may hold spaces; start time is the 22nd.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kibibytes on Linux
}

template <class Work>
double secondsOf(Work&& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

/// A fresh folder for the save and settings, so that no one's real save is touched; gone at the end.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / fmt::format("vexmoor-bench-{}", getpid())) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// How many times faster than real time an empty scene runs: the floor under every mission's speed.
Figure emptyFrames() {
    World world;
    HeadlessRunner runner{world};
    constexpr int frames = 20000;
    const double seconds = secondsOf([&] { runner.step(frames); });
    return {"an empty scene's frames, against real time", frames * Time::realDelta / seconds, 40, false, "x"};
}

/// Each scene of the game, from the request to load it to the end of its first frame.
std::vector<Figure> sceneBuilds(const std::filesystem::path& data) {
    std::vector<Figure> figures;
    for (std::size_t index = 0; index < gameScenes().size(); ++index) {
        World world;
        HeadlessRunner runner{world};
        startServices(world, data);
        startScenes(world, gameScenes()[index].name);
        const double seconds = secondsOf([&] { runner.step(2); });
        figures.push_back({fmt::format("building \"{}\"", gameScenes()[index].name), seconds, 0.5, true, "s"});
    }
    return figures;
}

/// The launch as the player sees it: loading the program, the save, the scenes, the window and the first picture.
/// `loading` is the time from the start of the process to `main`; the window is hidden, as nobody watches.
std::vector<Figure> launch(double loading, const std::filesystem::path& data) {
    FrameCounts counts;
    const double seconds = secondsOf([&] {
        World world;
        startServices(world, data);
        startScenes(world, "");
        GraphicsDevice device{WindowOptions{.hidden = true}};
        Renderer renderer{device};
        HeadlessRunner runner{world};
        runner.step();
        renderer.draw(world, world.service<Ui>().drawList());
        device.readPixels();  // waits for the picture to be finished
        device.swap();
        counts = renderer.counts();
    });
    return {
        {"launch to first picture, software drawing", loading + seconds, 0.5, true, "s"},
        {"draw calls in the first picture", static_cast<double>(counts.drawCalls), 100, true, ""},
        {"triangles in the first picture", static_cast<double>(counts.triangles), 100000, true, ""},
    };
}

}  // namespace
}  // namespace vx

int main() {
    using namespace vx;
    const double loading = secondsSinceLaunch();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // the pictures are drawn without a window, whatever display there is
    const ScratchFolder data;

    // What runs without drawing comes first, while no graphics driver has taken memory.
    std::vector<Figure> figures;
    figures.push_back(emptyFrames());
    for (Figure& figure : sceneBuilds(data.path())) figures.push_back(std::move(figure));
    figures.push_back({"peak memory, without drawing", peakMebibytes(), 80, true, "MiB"});
    try {
        for (Figure& figure : launch(loading, data.path())) figures.push_back(std::move(figure));
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: no drawing: {}\n", error.what());
        return 1;
    }
    figures.push_back({"peak memory, software drawing", peakMebibytes(), 220, true, "MiB"});

    int missed = 0;
    for (const Figure& figure : figures) {
        missed += figure.met() ? 0 : 1;
        fmt::print("{:<48} {:>10.3f} {:<3}  budget {} {} {}  {}\n", figure.name, figure.value, figure.unit,
                   figure.atMost ? "at most" : "at least", figure.budget, figure.unit, figure.met() ? "ok" : "MISSED");
    }
    fmt::print("{} of {} figures within budget\n", figures.size() - static_cast<std::size_t>(missed), figures.size());
    return missed == 0 ? 0 : 1;
}
