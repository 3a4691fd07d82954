// Prints the game's figures beside their budgets, and fails if one is missed. Not a test: these machines are noisy,
// so each figure is a ratio within one run or a budget with room to spare.

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/game.h"
#include "platform/desktop/headless_runner.h"
#include "platform/scene/world.h"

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

/// The game from launch to its first frame, without drawing.
Figure launch(World& world, HeadlessRunner& runner) {
    startServices(world, {});
    startScenes(world, "");
    runner.step();
    return {"launch to first frame, without drawing", secondsSinceLaunch(), 0.5, true, "s"};
}

/// How many times faster than real time an empty scene runs: the floor under every mission's speed.
Figure emptyFrames() {
    World world;
    HeadlessRunner runner{world};
    constexpr int frames = 20000;
    const double seconds = secondsOf([&] { runner.step(frames); });
    return {"an empty scene's frames, against real time", frames * Time::realDelta / seconds, 40, false, "x"};
}

}  // namespace
}  // namespace vx

int main() {
    using namespace vx;
    World world;
    HeadlessRunner runner{world};
    std::vector<Figure> figures;
    figures.push_back(launch(world, runner));
    figures.push_back(emptyFrames());
    figures.push_back({"peak memory, without drawing", peakMebibytes(), 80, true, "MiB"});

    int missed = 0;
    for (const Figure& figure : figures) {
        missed += figure.met() ? 0 : 1;
        fmt::print("{:<48} {:>10.3f} {:<3}  budget {} {} {}  {}\n", figure.name, figure.value, figure.unit,
                   figure.atMost ? "at most" : "at least", figure.budget, figure.unit, figure.met() ? "ok" : "MISSED");
    }
    fmt::print("{} of {} figures within budget\n", figures.size() - static_cast<std::size_t>(missed), figures.size());
    return missed == 0 ? 0 : 1;
}
