#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/headless_runner.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "playtest/hand.h"
#include "playtest/script.h"

namespace vx {
class Camera;
class Collider;
}  // namespace vx

namespace vx::playtest {

/// A run that went wrong: a wrong outcome, a handler error or a time-out. The message names the frame and what the
/// player waited for.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a monkey's run played: how long, and where.
struct MonkeyRun {
    double minutes = 0;               ///< of game time
    std::vector<std::string> scenes;  ///< in the order first seen
};

/// The scene where the monkey of this seed starts, so that a handful of seeds starts in every scene there is.
std::string monkeyScene(std::uint64_t seed);

/// One run of the real game without a window, played through touches and keys. One process is one run: the game's
/// statics are never reset, so a second run in the same process is not a fresh game.
class Playthrough {
public:
    struct Options {
        std::uint64_t seed = 1;                      ///< random numbers, and the player's timing
        std::optional<std::filesystem::path> data;   ///< the save and settings; none keeps them in memory
        std::optional<std::filesystem::path> shots;  ///< draw, and save pictures of the key moments here
    };

    /// The commands that this build can carry out.
    static std::vector<Command::Kind> commands();

    /// Starts the save and the settings in `data`, if given; the first scene waits for the first command that is not
    /// `set`.
    Playthrough(const Options& options, std::ostream& out);
    ~Playthrough();

    /// Carries out `script`, then closes the game as a player would. Throws `Failure`.
    void run(const std::vector<Command>& script);
    /// Plays `moves`, which act through the calls below, then closes the game as a player would. Throws `Failure`,
    /// after a picture of the moment for `--shots`.
    void play(const std::function<void()>& moves);
    /// From `scene` (the splash when empty), random touches, drags, keys, focus changes and resizes for `minutes` of
    /// game time, or four times that in real time while the game stands still, or until a tap quits the game. Throws
    /// `Failure` on a handler error, or when the coins go below zero.
    MonkeyRun monkey(double minutes, const std::string& scene = {});

    World& world() { return world_; }

    // What a player does, for the forms that play whole missions.

    /// Opens the first scene: "" for the splash. Fails if the scene does not open.
    void startGame(const std::string& scene);
    /// Taps through the briefing, the hand intro and, where it still holds the controls back, the tutorial, until
    /// the rifle is in hand and can fire.
    void begin();
    /// Scopes in if the rifle can, zooms in to the end of the bar, then drags on the look area until the crosshair
    /// lies on the nearest collider of an object with this tag (or, where nothing has it, this name), leading it if
    /// it moves. Where the scope can be steadied it drags near, holds the breath, waits for the sway to die, drags
    /// the last pixels, and ends only once the rifle's own ray meets that object.
    void aim(const std::string& nameOrTag);
    /// Waits for the rifle to be ready, looks down the crosshair's ray once more, aiming again if it no longer meets
    /// what was aimed at, then taps the fire button.
    void fire();
    /// The rifle would fire at a tap on the fire button now.
    bool rifleReady();
    /// Steps until `done` holds; a failure naming `what` if `limit` of real time passes first.
    void waitFor(std::string_view what, const std::function<bool()>& done, Seconds limit);
    /// Steps one frame after another for `seconds` of real time.
    void wait(double seconds);
    /// Whether an object of this name is active in the scene.
    bool shown(std::string_view name);
    /// A failure if any handler has failed since the run began.
    void checkFaults();
    /// Closes the game as a player would; a failure on a handler error on the way out.
    void quit();
    [[noreturn]] void fail(std::string_view what);

private:
    class Pictures;
    /// Where the aimed-at object will be on the screen when the next press lands.
    struct Seen {
        Vec3 at;       ///< pixels, and its depth in z
        float radius;  ///< pixels
        Vec3 ahead;    ///< in the world
        bool moving;   ///< it will have left the spot under the crosshair by the time of the press
    };

    void carryOut(const Command& command);
    void tap(const std::string& label);
    /// Taps the visible control on `object`, or fails naming `what`.
    void tapControlOn(const Object& object, std::string_view what);
    void printScreen();
    void printValue(const std::string& key);
    void waitForHand(std::string_view what);
    void step(int frames);
    /// Pictures of the deciding bullet's flight, when pictures are asked for.
    void watchBullet();
    /// Holds the visible control on `object` down for `seconds`.
    void holdControlOn(const Object& object, std::string_view what, double seconds);
    /// Drags the zoom bar's handle to `value`, 0 to 1.
    void slideZoomBar(float value);
    /// The rifle can fire: it is in hand, the game runs and the fire button is shown.
    bool rifleInHand();
    Camera* aimCamera();
    Seen sight(const std::string& nameOrTag);
    /// The rifle's ray from the crosshair meets the aimed-at object now, or will meet a walker as the press lands.
    bool crosshairMeets(const std::string& nameOrTag);
    /// Drags until the crosshair is within `share` of the object's radius on the screen, or `within` pixels, and
    /// `finer` times closer than that; false after `drags`, or `onBreath` once the held breath has run out.
    bool dragOnto(const std::string& nameOrTag, float share, int drags, float finer = 1, bool onBreath = false,
                  float within = 0);
    std::optional<Ui::Found> lookArea();
    /// Holds the stealth key, with a full meter unless a breath is already held, and waits for a still scope.
    void holdBreath();
    /// The stealth key is down and the world has slowed with it.
    bool slowedByBreath();
    void saveShot(const std::filesystem::path& file);
    /// A picture for `--shots`, named after the moment.
    void keyMoment(std::string_view moment);
    void pictureOfFailure();

    Options options_;
    std::ostream& out_;
    World world_;
    HeadlessRunner runner_{world_};
    Hand hand_;
    std::unique_ptr<Pictures> pictures_;  ///< made on the first picture asked for
    bool started_ = false;
    bool breathHeld_ = false;  ///< the stealth key is down for the shot to come
    std::string aimedAt_;      ///< what the last aim settled on, for the look down the ray before the press
    std::deque<std::pair<double, Vec3>> track_;  ///< the aimed-at object's recent positions, by real time
    std::string tracked_;                        ///< the name or tag whose positions `track_` holds
    Ref<Collider> sighted_;                      ///< the part of it that the eye is on
    Vec3 velocity_{0};                           ///< units a real second
    Vec2 gain_{0};             ///< how far the object moves on the screen for a pixel of drag, by axis; 0 while unknown
    bool gainScoped_ = false;  ///< whether `gain_` was learnt through the scope
    float walkerReach_ = 0;    ///< of a walker's radius on the screen: how near the last aim brought the crosshair
    float fullZoom_ = 0;       ///< degrees: the field of view with the zoom bar at its end; 0 until seen
    std::string sceneSeen_;
    /// The deciding bullet last seen in flight, and which of its moments have had their picture.
    const Object* bulletSeen_ = nullptr;
    bool bulletHaltSeen_ = false, bulletArrivalSeen_ = false;
    int faultsBefore_;
    int shotsTaken_ = 0;
    const Command* current_ = nullptr;
};

}  // namespace vx::playtest
