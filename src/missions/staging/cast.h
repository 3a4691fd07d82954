#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace vx {

class Animator;
class EnemyCounter;
class World;

/// What the mission scripts say about the people of a scene. A dead person's object is destroyed, so a link to one
/// reads as absent; but it lingers for a frame or so after the hit points ran out, and the counter has already
/// counted the death by then, so a person whose hit points are gone counts as dead too.
namespace cast {

bool alive(const Ref<Object>& person);

/// The person's animator: on the person's own object or below it. Null for the empty place of a dead person.
Animator* animatorOf(Object& person);
/// Sets a bool of a living person's animator; a dead one, or the empty place it left, is passed over.
void cue(const Ref<Object>& person, std::string_view parameter, bool value = true);

/// Shows or hides a scene object; the link is required.
inline void show(const Ref<Object>& thing, bool shown = true) { thing->setActive(shown); }

/// Sets a living person going: raises `pose` and switches on the path follower that moves them. A dead person's
/// path stays off, since it would have nobody to move.
void send(const Ref<Object>& person, const Ref<Object>& path, std::string_view pose);
/// Stops a living person where they stand, with `pose` raised.
void halt(const Ref<Object>& person, const Ref<Object>& path, std::string_view pose);

/// Turns a person about the vertical only, to face `point`, so that nobody leans towards a marker above them.
void face(Object& person, Vec3 point);
/// The same towards the first active object with `tag`, if there is one.
void faceTagged(Object& person, std::string_view tag);

/// The criminals still to be killed, from the counter on "GameManager".
EnemyCounter& counter(World& world);
/// "Characters" and "Paths Run": child i is person i, and the path follower that moves person i.
Object& characters(World& world);
Object& pathsRun(World& world);

/// Switches on path follower `index` of "Paths Run", unless person `index` of "Characters" is dead.
void releasePath(World& world, int index);

/// One of the player's bullets is flying, so the bullet camera is on: watchers that would fail the mission or hurt
/// the player hold back meanwhile.
bool bulletInFlight(const World& world);

}  // namespace cast
}  // namespace vx
