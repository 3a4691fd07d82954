/*
 * Plays the game frame by frame, from a script or from random input, and reports errors and
 * time-outs as a Failure. run passes each command to carryOut, which starts the game at the first
 * command that needs it; taps and keys go to hand_ and are then waited for. Waiting goes through
 * step, which moves the hand, runs a frame, checks for handler errors and takes a picture when the
 * scene has changed. run and monkey catch a Failure, picture it and pass it on. current_ points at
 * the command in progress, so that fail can name its line.
 */
#include "playtest/session.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/game.h"
#include "platform/base/faults.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"

namespace vx::playtest {

using Kind = Command::Kind;

constexpr Seconds sceneLoadLimit = 20s;  ///< of game frames; the heaviest scene builds in well under a second
constexpr Seconds handLimit = 30s;       ///< the longest drag takes a second or two

/// Drawing without a window, for `shot` and `--shots`: a hidden window of the display's size.
class Session::Pictures {
public:
    explicit Pictures(World& world)
        : device_(WindowOptions{.size = world.service<Display>().size(), .hidden = true}), renderer_(device_) {}

    Image take(World& world) {
        renderer_.draw(world, world.service<Ui>().drawList());
        // Read before the swap, since the back buffer's contents cannot be relied on after it.
        Image picture = device_.readPixels();
        device_.swap();
        return picture;
    }

private:
    // Declared ahead of the renderer, which is built on it: members are made in this order and
    // destroyed in reverse.
    GraphicsDevice device_;
    Renderer renderer_;
};

// Must agree with the cases in carryOut. Given to readScript as `known`, it refuses the other
// commands before the game starts.
std::vector<Kind> Session::commands() {
    return {Kind::Set, Kind::Load, Kind::Wait, Kind::Tap, Kind::Key, Kind::Get, Kind::Screen, Kind::Shot};
}

Session::Session(const Options& options, std::ostream& out)
    : options_(options), out_(out), world_(options.seed), hand_(world_, options.seed), faultsBefore_(faults::count()) {
    // Without a folder the save and the settings stay in memory, and no one's real save is touched.
    if (options_.data) startServices(world_, options_.data);
}

// Defined here because destroying the held Pictures needs the complete class, which the header
// does not have.
Session::~Session() = default;

void Session::run(const std::vector<Command>& script) {
    try {
        for (const Command& command : script) {
            current_ = &command;
            carryOut(command);
            checkFaults();
        }
        // From here on a failure belongs to no command, so its message names no line.
        current_ = nullptr;
        // A script that is empty or holds only set has not started the game yet.
        if (!started_) startGame("");
        keyMoment("end");
        world_.quit();
        // Handlers may also fail while the game quits, after the last check.
        checkFaults();
    } catch (const Failure&) {
        pictureOfFailure();
        throw;
    }
}

void Session::carryOut(const Command& command) {
    // set must reach the save before the launch, and load chooses the scene itself; any other
    // command starts the game without naming a scene.
    if (command.kind != Kind::Set && command.kind != Kind::Load && !started_) startGame("");
    switch (command.kind) {
        case Kind::Set: world_.service<Preferences>().set(command.text, command.value); break;
        case Kind::Load:
            if (started_) fail("load opens the first scene, so it comes before every command but set");
            startGame(command.text);
            break;
        // Rounded to whole frames: at 60 frames a second, 0.5 would be 30 steps and 0.001 none.
        case Kind::Wait: step(static_cast<int>(std::lround(command.seconds * Time::framesPerSecond))); break;
        case Kind::Tap: tap(command.text); break;
        case Kind::Key: {
            const std::optional<Key> key = keyNamed(command.text);
            if (!key) fail(fmt::format("the game gives no meaning to the key \"{}\"", command.text));
            hand_.press(*key);
            waitForHand(fmt::format("the key {} to be pressed and let go", command.text));
            break;
        }
        case Kind::Get: printValue(command.text); break;
        case Kind::Screen: printScreen(); break;
        case Kind::Shot: saveShot(command.text); break;
        default: fail(fmt::format("{} is not built into this player", commandName(command.kind)));
    }
}

void Session::startGame(const std::string& scene) {
    started_ = true;
    try {
        startScenes(world_, scene);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    // With no scene named there is no name to wait for.
    if (scene.empty()) return;
    waitFor(
        fmt::format("the scene \"{}\" to open", scene), [&] { return world_.sceneName() == scene; }, sceneLoadLimit);
}

void Session::tap(const std::string& label) {
    const std::optional<Ui::Found> control = world_.service<Ui>().findControl(label);
    if (!control) fail(fmt::format("there is no visible control \"{}\"", label));
    hand_.tap(control->rect.centre());
    waitForHand(fmt::format("the tap on \"{}\"", label));
}

void Session::printScreen() {
    out_ << world_.sceneName() << '\n';
    for (const std::string& text : world_.service<Ui>().visibleTexts()) out_ << text << '\n';
}

void Session::printValue(const std::string& key) {
    const Preferences::Values& values = world_.service<Preferences>().values();
    const auto value = values.find(key);
    out_ << key << '=';
    // A key that is not in the save prints as key= with nothing after it, unlike an empty text,
    // which prints as key="".
    if (value != values.end()) {
        std::visit(
            [this](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                    out_ << '"' << held << '"';
                } else {
                    out_ << fmt::format("{}", held);
                }
            },
            value->second);
    }
    out_ << '\n';
}

void Session::waitFor(std::string_view what, const std::function<bool()>& done, Seconds limit) {
    // The limit is turned into a number of frames, so a slow machine does not time out sooner than
    // a fast one.
    const auto turns = static_cast<std::int64_t>(std::ceil(limit.count() * Time::framesPerSecond));
    for (std::int64_t turn = 0; !done() && turn < turns; ++turn) step(1);
    // Asked again after the loop, so success on the very last frame counts. `done` is therefore
    // called more than once and must not change what it tests.
    if (!done()) fail(fmt::format("timed out after {} s waiting for {}", limit.count(), what));
}

void Session::waitForHand(std::string_view what) {
    waitFor(
        what, [this] { return hand_.idle(); }, handLimit);
}

void Session::monkey(double minutes) {
    startGame("");
    const Key keys[] = {Key::Space, Key::Escape, Key::Return, Key::P, Key::R, Key::W, Key::A, Key::S, Key::D};
    // Mixing a constant into the seed gives these choices a different starting point from the
    // world and the hand, which take the seed itself.
    Random choose{options_.seed ^ 0x6d6f6e6bU};
    const double gameEnd = world_.time().now() + minutes * 60;
    // Game time can stand still, as in a pause, while real time runs on; this second limit still
    // ends the loop. For 2 minutes the limits are 120 s of game time and 480 s of real time.
    const double realEnd = world_.time().realNow() + minutes * 60 * 4;
    try {
        while (world_.time().now() < gameEnd && world_.time().realNow() < realEnd) {
            Display& display = world_.service<Display>();
            const auto anywhere = [&] { return Vec2{choose.between(0, 1), choose.between(0, 1)} * display.size(); };
            // The bounds below share out the actions: 70% taps, 12% drags, 12% keys, 3% loss of
            // focus and 3% a new window size.
            const float roll = choose.between(0, 1);
            if (roll < 0.70f) {
                hand_.tap(anywhere());
            } else if (roll < 0.82f) {
                hand_.drag(anywhere(), anywhere());
            } else if (roll < 0.94f) {
                hand_.press(choose.pick(keys));
            } else if (roll < 0.97f) {
                // Away from the game for a moment, as when a call comes in.
                world_.setFocus(false);
                // Goes round step, so the hand does not move meanwhile, and an error in these
                // frames is reported at the next checkFaults.
                runner_.step(choose.below(60) + 1);
                world_.setFocus(true);
            } else {
                // Any shape from 4:3 to 21:9.
                const float height = choose.between(480, 1080);
                display.setSize({std::round(height * choose.between(4.0f / 3, 21.0f / 9)), std::round(height)});
            }
            waitForHand("the monkey's last action");
        }
        keyMoment("end");
        world_.quit();
        checkFaults();
    } catch (const Failure&) {
        pictureOfFailure();
        throw;
    }
}

void Session::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Before the frame, so that the frame sees the hand's input.
        hand_.beforeFrame();
        runner_.step();
        checkFaults();
        if (world_.sceneName() != sceneSeen_) {
            sceneSeen_ = world_.sceneName();
            keyMoment(sceneSeen_);
        }
    }
}

void Session::checkFaults() {
    if (faults::count() > faultsBefore_) {
        const int count = faults::count() - faultsBefore_;
        // Moved up before the throw, or the next check would report the same errors again. With 2
        // before and 5 now, it reports 3 and goes on from 5.
        faultsBefore_ = faults::count();  // told once
        fail(fmt::format("{} handler error{}, the last {}", count, count == 1 ? "" : "s", faults::latest()));
    }
}

void Session::fail(std::string_view what) {
    const std::string line = current_ ? fmt::format(", line {} ({})", current_->line, commandName(current_->kind)) : "";
    throw Failure(fmt::format("frame {}{}: {}", world_.time().frame(), line, what));
}

void Session::saveShot(const std::filesystem::path& file) {
    try {
        // Made at the first picture, so a run that takes none opens no graphics device.
        if (!pictures_) pictures_ = std::make_unique<Pictures>(world_);
        savePng(pictures_->take(world_), file);
    } catch (const std::exception& error) {
        fail(fmt::format("no picture: {}", error.what()));
    }
}

void Session::pictureOfFailure() {
    try {
        keyMoment("failure");
    } catch (const Failure& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());  // the failure that brought us here matters more
    }
}

void Session::keyMoment(std::string_view moment) {
    if (!options_.shots) return;
    // A folder that could not be made shows up as an error when the picture is saved into it.
    std::error_code ignored;
    std::filesystem::create_directories(*options_.shots, ignored);
    std::string name = fmt::format("{:03}-frame{}-{}.png", ++shotsTaken_, world_.time().frame(), moment);
    // A slash in a scene's name would otherwise point into a subfolder: "a/b c" becomes "a_b_c".
    std::ranges::replace_if(
        name, [](char c) { return c == ' ' || c == '/'; }, '_');
    saveShot(*options_.shots / name);
}

}  // namespace vx::playtest
