#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/playthrough.h"

namespace vx::playtest {

/// The exit status of a career that stopped where the mission's own player fails too: its hint row is at fault, not
/// the road through the menus.
inline constexpr int careerBlocked = 3;

/// One step of a career: a mission of the main or the second campaign, or a soldier level, numbered from 1.
struct Stage {
    enum class Campaign { Main, Second, Soldier };

    Campaign campaign;
    int number;

    /// As `--from` takes it and the stage's line prints it: "main-5", "second-12", "soldier-50".
    std::string name() const;
    bool operator==(const Stage&) const = default;
};

/// Every stage of the game, in the order a career plays them: the main campaign's missions, the second campaign's,
/// then the soldier levels.
std::vector<Stage> careerStages();

/// The stage of this name, if the game has one.
std::optional<Stage> stageNamed(std::string_view name);

/// Plays one stage in one launch of the game, in a process of its own, on the save in `options.data`, and prints its
/// line: the coins before and after, what was bought, how it was won and the last frame. Once it is won, keeps the
/// save under "stages" in the data folder. Whether it was won. Throws `ScriptError` without a data folder.
bool playStage(const Stage& stage, const Playthrough::Options& options, std::ostream& out);

/// Plays the whole game from the save in `options.data`, which must be given: from a fresh one and the splash, or
/// from the save kept at the end of the stage before `from`. Where the career never got that far, the last save it
/// kept before `from` stands in, and the grids let it go as far as that save opens: enough to check a later campaign
/// while a mission of the main one cannot be won yet. Each stage is one launch of the game, through the splash
/// and the real menus, acting only through touches: in the main campaign it buys what the mission grid advises with
/// the coins earned so far, then wins the mission; in the second it opens the missions from the main menu's panel
/// menu; the soldier levels it plays from their own menu. Prints a line a stage and a closing line; stops at the
/// first stage that does not go as it should, saying why and how far it got. After each stage the save is kept in
/// the data folder under "stages", for a later `from`. Returns 0 if every stage was won; `careerBlocked` where it
/// stopped at a mission that the campaign's own `win` cannot win either, which it then says; 1 otherwise.
int playCareer(const Playthrough::Options& options, const std::optional<Stage>& from, std::ostream& out);

}  // namespace vx::playtest
