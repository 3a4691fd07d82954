#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "content/art/people/person_look.h"
#include "content/art/vehicles/vehicle.h"
#include "content/scenes/mission/stage.h"
#include "platform/scene/component.h"

/// Words that the middle of the campaign needs beyond the stage's own: cars that drive, traffic that keeps going,
/// things that stand in the street, the volumes that scripts watch, and the small behaviours that hold a scene
/// together while the bullet flies.
namespace vx::missions::extras {

/// A vehicle of the mission that drives a line of points, its root carried by the path follower named `pathName`
/// under it. The follower starts switched off unless `rolling`; its wheels spin while it runs.
struct DrivenVehicle {
    Object* root = nullptr;
    Object* path = nullptr;  ///< the path follower: on, the vehicle drives; off, it stands
};
DrivenVehicle drivenVehicle(stage::Stage& stage, art::Vehicle kind, Color paint, std::vector<Vec3> route, float speed,
                            std::string_view name, bool rolling, std::string_view pathName = "Path");

/// Cars of the city going about their business round a closed loop of points, `count` of them spaced evenly along
/// it, for as long as the mission lasts.
void traffic(stage::Stage& stage, std::span<const Vec3> loop, int count, float speed = 9);

/// A prop standing on its own: a laptop on a ledge, a bag on the pavement.
Object& prop(Object& parent, art::Prop kind, Vec3 position, float heading, std::string_view name);

/// A plain painted box: a door panel, a marker, a crate.
Object& block(Object& parent, std::string_view name, Vec3 position, Vec3 size, Color color, float heading = 0);
/// Street furniture that the city does not put everywhere.
enum class Furniture { Bench, Bin, Bollard };
Object& furniture(Object& parent, Furniture kind, Vec3 position, float heading);

/// A volume that the scripts watch, for the caller to put the watcher on.
Object& triggerBox(Object& parent, Vec3 position, Vec3 size, std::string_view name);
/// A small trigger on a person's own root, so that a volume can tell the person by name.
void carryTrigger(Object& person);

/// A wall that a shot cannot pass and nobody sees: the limit of what a rifle can reach, until its muzzle is better.
Object& rangeBarrier(Object& parent, Vec3 position, Vec3 size, float heading);

/// Runs `setUp` on each of the person's dead bodies as it is laid, for what should happen where they fall.
void onDeadBody(Object& person, const std::function<void(Object& body)>& setUp);

/// Route helpers: points relative to a site, in metres east and north of it.
std::vector<Vec3> around(Vec3 origin, std::initializer_list<Vec2> eastNorth);

/// Stops every path follower of "Paths Run" while a bullet of the player's is in the air, so that the bullet camera
/// finds everyone where the shot found them; the arrival's reaction sets those it wants going again.
class HoldPathsForBullet : public Component {
private:
    void frame() override;
    bool held_ = false;
};

/// Lets a person who has walked or run to the end of their path stand there, in place of treading the spot.
class StandAtPathEnd : public Component {
private:
    void frame() override;
};
/// Puts `StandAtPathEnd` on every path follower of the mission's "Paths Run".
void standAtPathEnds(stage::Stage& stage);

/// Keeps a path follower going round its path, from the end back to the start: a closed loop of traffic.
class KeepLooping : public Component {
public:
    Ref<Object> follower;  ///< the object with the path follower

private:
    void frame() override;
};

/// Switches `watcher` on at the mission's first kill, for what is set going only then: the clock of a gang that
/// breaks away once one of them falls.
class OnFirstKill : public Component {
public:
    Ref<Object> watcher;  ///< inactive until the first kill

private:
    void frame() override;
    int most_ = 0;  ///< the most criminals counted yet: the count falls below it at the first kill
};

}  // namespace vx::missions::extras
