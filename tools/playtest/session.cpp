#include "playtest/session.h"

#include <cmath>
#include <ostream>

#include "app/game.h"
#include "platform/base/faults.h"
#include "platform/scene/time.h"

namespace vx::playtest {

using Kind = Command::Kind;

constexpr Seconds sceneLoadLimit = 20s;  ///< of game frames; the heaviest scene builds in well under a second

std::vector<Kind> Session::commands() { return {Kind::Load, Kind::Wait}; }

Session::Session(const Options& options, std::ostream& out)
    : options_(options), out_(out), world_(options.seed), faultsBefore_(faults::count()) {}

void Session::run(const std::vector<Command>& script) {
    for (const Command& command : script) {
        current_ = &command;
        carryOut(command);
        checkFaults();
    }
    current_ = nullptr;
    if (!started_) startGame("");
    world_.quit();
    checkFaults();
}

void Session::carryOut(const Command& command) {
    switch (command.kind) {
        case Kind::Load:
            if (started_) fail("load opens the first scene, so it comes before every command but set");
            startGame(command.text);
            break;
        case Kind::Wait:
            if (!started_) startGame("");
            step(static_cast<int>(std::lround(command.seconds * Time::framesPerSecond)));
            break;
        default: fail(fmt::format("{} is not built into this player", commandName(command.kind)));
    }
}

void Session::startGame(const std::string& scene) {
    started_ = true;
    try {
        vx::startGame(world_, {.scene = scene, .data = options_.data});
    } catch (const std::exception& error) {
        fail(error.what());
    }
    if (scene.empty()) return;
    waitFor(
        fmt::format("the scene \"{}\" to open", scene), [&] { return world_.sceneName() == scene; }, sceneLoadLimit);
}

void Session::waitFor(std::string_view what, const std::function<bool()>& done, Seconds limit) {
    const auto turns = static_cast<std::int64_t>(std::ceil(limit.count() * Time::framesPerSecond));
    const bool held = runner_.stepUntil(
        [&] {
            checkFaults();
            return done();
        },
        turns);
    if (!held) fail(fmt::format("timed out after {} s waiting for {}", limit.count(), what));
}

void Session::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runner_.step();
        checkFaults();
    }
}

void Session::checkFaults() {
    if (faults::count() > faultsBefore_) {
        fail(fmt::format("{} handler error{}, the last {}", faults::count() - faultsBefore_,
                         faults::count() - faultsBefore_ == 1 ? "" : "s", faults::latest()));
    }
}

void Session::fail(std::string_view what) const {
    const std::string line = current_ ? fmt::format(", line {} ({})", current_->line, commandName(current_->kind)) : "";
    throw Failure(fmt::format("frame {}{}: {}", world_.time().frame(), line, what));
}

}  // namespace vx::playtest
