#pragma once

#include <string_view>

#include "platform/scene/world.h"

namespace vx {

class GameStat;
class PathMover;

/// How mission scripts reach a mission's cast. Person i is child i of "Characters" and carries an animator; child i
/// of "Paths Run" moves person i while it is active, and freezes the person where it stands while it is not. A person
/// counts as dead once its object is gone; the mission keeps the indices of the others.
namespace cast {

/// As the end of a range: up to the last child.
inline constexpr int toLast = -1;

Object& person(const World& world, int index);
Object& path(const World& world, int index);
PathMover& pathMover(const World& world, int index);

/// Sets the animator bool `parameter` of persons `first` to `last` (inclusive). With `wake`, each animator is
/// enabled first, as a person frozen by the bullet camera needs before it can move again.
void cue(const World& world, int first, int last, std::string_view parameter, bool value = true, bool wake = false);
/// Switches paths `first` to `last` (inclusive) on or off.
void switchPaths(const World& world, int first, int last, bool on);

/// The mission being played, from 1.
int missionNumber(World& world);
/// The mission controller on "GameManager", through which every fail goes.
GameStat& controller(const World& world);

/// Sets the text of a warning image, in opaque red. The image itself is shown by whoever warns.
void warn(Object& warningImage, std::string_view text);

}  // namespace cast
}  // namespace vx
