// Random play: touches, drags, keys, focus changes and resizes, for a stretch of game time, watched for faults.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/game.h"
#include "platform/base/random.h"
#include "platform/render/display.h"
#include "platform/storage/preferences.h"
#include "playtest/playthrough.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx::playtest {

constexpr Seconds actionLimit = 30s;  ///< the longest drag takes a second or two

std::string monkeyScene(std::uint64_t seed) {
    // The loading screen only ever passes on to the scene that another asked for, so nobody starts there.
    std::vector<std::string_view> starts;
    for (const GameScene& each : gameScenes()) {
        if (each.name != scenes::loading) starts.push_back(each.name);
    }
    return std::string(starts[seed % starts.size()]);
}

MonkeyRun Playthrough::monkey(double minutes, const std::string& scene) {
    startGame(scene);
    const Key keys[] = {Key::Space, Key::Escape, Key::Return, Key::P, Key::R, Key::W, Key::A, Key::S, Key::D};
    Random choose{options_.seed ^ 0x6d6f6e6bU};
    const double gameEnd = world_.time().now() + minutes * 60;
    const double realEnd = world_.time().realNow() + minutes * 60 * 4;
    MonkeyRun run;
    const auto note = [&] {
        if (!world_.sceneName().empty() && std::ranges::find(run.scenes, world_.sceneName()) == run.scenes.end())
            run.scenes.push_back(world_.sceneName());
        // Every purchase is checked against the purse before it is paid, whatever was tapped in what order.
        if (const int coins = world_.service<Preferences>().getInt(keys::coins); coins < 0)
            fail(fmt::format("the coins went below zero, to {}", coins));
    };
    try {
        const double gameStart = world_.time().now();
        // A tap on a quit dialog's "Yes" ends the game as it would on a phone: the run stops there, as played.
        while (world_.time().now() < gameEnd && world_.time().realNow() < realEnd && !world_.quitRequested()) {
            note();
            Display& display = world_.service<Display>();
            const auto anywhere = [&] { return Vec2{choose.between(0, 1), choose.between(0, 1)} * display.size(); };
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
                runner_.step(choose.below(60) + 1);
                world_.setFocus(true);
            } else {
                // Any shape from 4:3 to 21:9.
                const float height = choose.between(480, 1080);
                display.setSize({std::round(height * choose.between(4.0f / 3, 21.0f / 9)), std::round(height)});
            }
            waitFor(
                "the monkey's last action", [this] { return hand_.idle() || world_.quitRequested(); }, actionLimit);
        }
        note();
        keyMoment("end");
        run.minutes = (world_.time().now() - gameStart) / 60;
        world_.quit();
        checkFaults();
        return run;
    } catch (const Failure&) {
        pictureOfFailure();
        throw;
    }
}

}  // namespace vx::playtest
