// Prints the game's figures beside their budgets, and fails if one is missed. Not a test: these machines are noisy,
// so each figure is a ratio within one run or a budget with room to spare.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "platform/desktop/headless_runner.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui.h"
#include "playtest/playthrough.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/scenes.h"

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

/// Memory that 200 loads of a scene may gain: less than any one scene's share, so that a leak of one load shows.
constexpr double flatLoads = 4;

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

double residentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Runs `work` in a child process, a fresh run of the game, and returns the numbers that it gives back; none if it
/// failed, after its reason on standard error. The game's statics make one process one run, so each mission and
/// each drawing run has a process of its own, forked before this one has touched the game.
std::optional<std::vector<double>> apart(const std::string& what, const std::function<std::vector<double>()>& work) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(ends[0]);
        int status = 0;
        try {
            std::string text;
            for (const double value : work()) text += fmt::format("{}\n", value);
            if (write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) status = 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}: {}\n", what, error.what());
            status = 1;
        }
        _exit(status);
    }
    close(ends[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::vector<double> values;
    std::istringstream lines(text);
    for (double value = 0; lines >> value;) values.push_back(value);
    return values;
}

constexpr int missionCount = 37;
constexpr double measuredSeconds = 10;  ///< of game frames, for each mission's speed

/// Mission `number` of the main campaign, from a save set to it, played through its intro until the rifle is in
/// hand, as the simulated player does.
void openMission(playtest::Playthrough& game, int number) {
    Preferences& save = game.world().service<Preferences>();
    save.set(keys::levelNum, number - 1);
    save.set(keys::levelNum1, number - 1);
    if (number > 1) save.set(keys::tutorial, 1);
    game.startGame(std::string(scenes::city));
    game.begin();
}

/// How many times faster than real time a mission's frames run once it is under way, and the peak memory of it.
std::vector<double> missionSpeed(int number) {
    std::ostringstream out;
    playtest::Playthrough game{{.seed = 1}, out};
    openMission(game, number);
    const double seconds = secondsOf([&] { game.wait(measuredSeconds); });
    return {measuredSeconds / seconds, peakMebibytes()};
}

/// The first mission's frame cost, then the same with ten times its people, each copy walking the avenue.
std::vector<double> tenTimesTheCast() {
    std::ostringstream out;
    playtest::Playthrough game{{.seed = 1}, out};
    openMission(game, 1);
    World& world = game.world();
    // The least of several windows: another process on the machine only ever adds time.
    const auto frameCost = [&] {
        double least = 0;
        for (int window = 0; window < 5; ++window) {
            const double seconds = secondsOf([&] { game.wait(measuredSeconds / 5); });
            least = window == 0 ? seconds : std::min(least, seconds);
        }
        return least;
    };
    const double alone = frameCost();

    Object& characters = *world.find(objects::characters);
    const int cast = characters.childCount();
    stage::Stage crowd(world.create("Bench Crowd"));
    const Vec3 stop = city::places::busStop.position;
    for (int copy = 1; copy < 10; ++copy) {
        for (int person = 0; person < cast; ++person) {
            const Vec3 from = stop + Vec3{-3.0f + static_cast<float>(person) * 0.6f, 0, -60.0f + copy * 12.0f};
            crowd.bystander(art::man(), fmt::format("Walker {} {}", copy, person))
                .at({from, 0})
                .walks({from + Vec3{0, 0, 80}, from + Vec3{0, 0, 160}}, 1.3f);
        }
    }
    game.wait(1);  // the new people start, and their first poses are made
    const double crowded = frameCost();
    return {crowded / alone, static_cast<double>(cast)};
}

/// A scene with one full-screen fill and nothing else: the cheapest whole picture, to which drawing is compared.
void addPlainFill(World& world) {
    world.addScene("Plain Fill", [](World& scene) {
        Canvas& canvas = scene.create("Canvas").add<Canvas>();
        addElement(canvas.object(), "Fill").stretch({}).object().add<ImageView>().color = Color{0.2f, 0.3f, 0.4f, 1};
    });
}

/// Drawing a scene at 1280x720 in software, against the plain fill in the same process: for each quality asked, the
/// ratio of their picture times; then the most draw calls and triangles of any picture, and the peak memory up to each
/// quality. The fill
/// is timed first, in a world that is gone before the game opens, so that the memory is the game's alone.
std::vector<double> drawingCost(const std::function<void(playtest::Playthrough&)>& open) {
    const Vec2 size{1280, 720};
    GraphicsDevice device{WindowOptions{.size = size, .hidden = true}};
    Renderer renderer{device};
    const auto picture = [&](World& of) {
        return secondsOf([&] {
            renderer.draw(of, of.service<Ui>().drawList());
            device.readPixels();  // waits for the picture to be finished
            device.swap();
        });
    };
    constexpr int qualities[] = {0, 1, 3};
    constexpr int warmUp = 3;
    constexpr int pictures = 24;
    std::vector<double> filled;
    {
        World plain;
        HeadlessRunner runner{plain};
        addPlainFill(plain);
        plain.loadScene(0);
        runner.step(2);
        plain.service<Display>().setSize(size);
        for (const int quality : qualities) {
            plain.service<Display>().setQuality(quality);
            for (int warm = 0; warm < warmUp; ++warm) picture(plain);
            double total = 0;
            for (int each = 0; each < pictures; ++each) {
                runner.step();
                total += picture(plain);
            }
            filled.push_back(total);
        }
    }

    std::ostringstream out;
    playtest::Playthrough game{{.seed = 1}, out};
    open(game);
    World& world = game.world();
    world.service<Display>().setSize(size);
    std::vector<double> figures;
    std::vector<double> peaks;
    FrameCounts most;
    for (std::size_t level = 0; level < std::size(qualities); ++level) {
        world.service<Display>().setQuality(qualities[level]);
        for (int warm = 0; warm < warmUp; ++warm) picture(world);
        double drawn = 0;
        for (int each = 0; each < pictures; ++each) {
            game.wait(1.0 / 20);  // the game goes on between pictures, untimed
            drawn += picture(world);
            most.drawCalls = std::max(most.drawCalls, renderer.counts().drawCalls);
            most.triangles = std::max(most.triangles, renderer.counts().triangles);
        }
        figures.push_back(drawn / filled[level]);
        peaks.push_back(peakMebibytes());  // each level's buffers and shadow maps come on top of the last's
    }
    figures.push_back(most.drawCalls);
    figures.push_back(most.triangles);
    figures.insert(figures.end(), peaks.begin(), peaks.end());
    return figures;
}

/// The memory in use after the 20th and the 200th load of the menu and the mission in turn, without drawing.
std::vector<double> repeatedLoads(const std::filesystem::path& data) {
    World world;
    HeadlessRunner runner{world};
    startServices(world, data);
    startScenes(world, scenes::mainMenu);
    runner.step(2);
    double early = 0;
    for (int load = 1; load <= 200; ++load) {
        world.loadScene(load % 2 == 0 ? scenes::mainMenu : scenes::city);
        runner.step(3);
        if (load == 20) early = residentMebibytes();
    }
    return {early, residentMebibytes()};
}

/// Every figure that needs the game under way, each from a run of its own.
std::vector<Figure> gameFigures(const std::filesystem::path& data, bool& failed) {
    std::vector<Figure> figures;
    const auto missing = [&](const std::string& what) {
        fmt::print(stderr, "bench: no figure for {}\n", what);
        failed = true;
    };

    double slowest = 0;
    int busiest = 0;
    double peak = 0;
    for (int number = 1; number <= missionCount; ++number) {
        const auto speed = apart(fmt::format("mission {}", number), [number] { return missionSpeed(number); });
        if (!speed || speed->size() < 2) {
            missing(fmt::format("mission {}", number));
            continue;
        }
        if (busiest == 0 || (*speed)[0] < slowest) {
            slowest = (*speed)[0];
            busiest = number;
        }
        peak = std::max(peak, (*speed)[1]);
    }
    if (busiest > 0) {
        figures.push_back(
            {fmt::format("busiest mission ({}) without drawing, against real time", busiest), slowest, 40, false, "x"});
        figures.push_back({"peak memory of any mission, without drawing", peak, 80, true, "MiB"});
    }

    if (const auto crowd = apart("ten times the cast", tenTimesTheCast)) {
        figures.push_back({fmt::format("ten times the first mission's {} people, frame cost", (*crowd)[1]), (*crowd)[0],
                           12, true, "x"});
    } else {
        missing("ten times the cast");
    }

    const std::pair<std::string, std::function<void(playtest::Playthrough&)>> scenes[] = {
        {"the first mission", [](playtest::Playthrough& game) { openMission(game, 1); }},
        {"the menu",
         [](playtest::Playthrough& game) {
             game.startGame(std::string(scenes::mainMenu));
             game.wait(2);
         }},
    };
    const double fillBudgets[] = {12, 12, 25};
    const int qualities[] = {0, 1, 3};
    for (const auto& [name, open] : scenes) {
        const auto drawing = apart(fmt::format("drawing {}", name), [&open = open] { return drawingCost(open); });
        if (!drawing || drawing->size() < 8) {
            missing(fmt::format("drawing {}", name));
            continue;
        }
        for (int level = 0; level < 3; ++level) {
            figures.push_back({fmt::format("{} at 1280x720, quality {}, against a fill", name, qualities[level]),
                               (*drawing)[level], fillBudgets[level], true, "x"});
        }
        figures.push_back({fmt::format("draw calls in any picture of {}", name), (*drawing)[3], 100, true, ""});
        figures.push_back({fmt::format("triangles in any picture of {}", name), (*drawing)[4], 100000, true, ""});
        for (int level = 0; level < 3; ++level) {
            figures.push_back({fmt::format("peak memory drawing {}, up to quality {}", name, qualities[level]),
                               (*drawing)[5 + level], 220, true, "MiB"});
        }
    }

    if (const auto loads = apart("200 scene loads", [&data] { return repeatedLoads(data); })) {
        figures.push_back(
            {"memory growth from the 20th to the 200th scene load", (*loads)[1] - (*loads)[0], flatLoads, true, "MiB"});
    } else {
        missing("200 scene loads");
    }
    return figures;
}

}  // namespace
}  // namespace vx

int main() {
    using namespace vx;
    const double loading = secondsSinceLaunch();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // the pictures are drawn without a window, whatever display there is
    const ScratchFolder data;

    // What runs without drawing comes first, while no graphics driver has taken memory.
    // The runs of the game each in a process of their own come first, while this one has touched nothing.
    bool failed = false;
    std::vector<Figure> figures = gameFigures(data.path(), failed);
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
        fmt::print("{:<64} {:>10.3f} {:<3}  budget {} {} {}  {}\n", figure.name, figure.value, figure.unit,
                   figure.atMost ? "at most" : "at least", figure.budget, figure.unit, figure.met() ? "ok" : "MISSED");
    }
    fmt::print("{} of {} figures within budget\n", figures.size() - static_cast<std::size_t>(missed), figures.size());
    return missed == 0 && !failed ? 0 : 1;
}
