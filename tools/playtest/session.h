#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/desktop/headless_runner.h"
#include "platform/scene/world.h"
#include "playtest/script.h"

namespace vx::playtest {

/// A run that went wrong: a wrong outcome, a handler error or a time-out. The message names the frame and what the
/// player waited for.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One run of the real game without a window, played by a script's commands. One process is one run: the game's
/// statics are never reset, so a second session in the same process is not a fresh game.
class Session {
public:
    struct Options {
        std::uint64_t seed = 1;                     ///< random numbers, and the player's timing
        std::optional<std::filesystem::path> data;  ///< none keeps the save in memory
    };

    /// The commands that this build can carry out.
    static std::vector<Command::Kind> commands();

    Session(const Options& options, std::ostream& out);

    /// Carries out `script`, then stops the game as a player closing it would. Throws `Failure`.
    void run(const std::vector<Command>& script);

    World& world() { return world_; }

private:
    void carryOut(const Command& command);
    void startGame(const std::string& scene);
    /// Steps until `done` holds; a failure naming `what` if `limit` of real time passes first.
    void waitFor(std::string_view what, const std::function<bool()>& done, Seconds limit);
    void step(int frames);
    /// A failure if any handler has failed since the session began.
    void checkFaults();
    [[noreturn]] void fail(std::string_view what) const;

    Options options_;
    std::ostream& out_;
    World world_;
    HeadlessRunner runner_{world_};
    bool started_ = false;
    int faultsBefore_;
    const Command* current_ = nullptr;
};

}  // namespace vx::playtest
