#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vx {
class World;
}

namespace vx::playtest {

/// How a soldier level is to end.
enum class SoldierGoal { Win, Lose };

/// One run of the game for the soldier levels, played through touches alone: taps on controls by name, and a
/// level played to its end with the stick, the look area and the fire button. One process is one run.
class SoldierRun {
public:
    /// How a level ended.
    struct Outcome {
        bool won = false, lost = false;
        bool died = false;   ///< the player's hit points ran out
        double seconds = 0;  ///< of game time, from the level's start to its end
    };

    /// `data` holds the save and the settings; without it they stay in memory.
    SoldierRun(std::uint64_t seed, const std::optional<std::filesystem::path>& data);
    ~SoldierRun();

    World& world();
    /// Opens the game on this scene, at the end of the next frame.
    void open(std::string_view scene);
    void frame();
    /// Steps until `done`, for at most `seconds` of real time; whether it held.
    bool waitFor(const std::function<bool()>& done, double seconds);
    bool waitForScene(std::string_view scene, double seconds = 10);
    /// An object of this name is active.
    bool shown(std::string_view name);
    /// Taps the visible control with this object name or text, and waits for the finger to lift; false if none
    /// shows within 10 s.
    bool tap(std::string_view name);
    /// Plays the level on screen to its panel: to win, or to lose by the clock (`byTime`) or by the soldiers' fire.
    Outcome playLevel(SoldierGoal goal, bool byTime = false);
    /// A handler has failed since the run began.
    bool faulted() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    int faultsBefore_;
};

/// Plays soldier levels from the band buttons on, through the on-screen stick, look area, fire button and panel
/// buttons only, at a person's pace. To win it walks towards the nearest soldier, then fights from beyond a
/// soldier's sight and inside the pistol's reach, side-stepping so that the slow rounds aimed at it miss, and backs
/// off from any soldier that comes near enough to see it. To lose it either waits out the clock (odd levels) or
/// draws the soldiers' fire on purpose and stands in it (even levels). Prints a line a level and the tally; returns
/// the number of levels that went the wrong way.
int playSoldierLevels(SoldierGoal goal, const std::vector<int>& levels, std::uint64_t seed,
                      const std::filesystem::path& data, std::ostream& out);

}  // namespace vx::playtest
