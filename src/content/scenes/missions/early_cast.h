#pragma once

#include <string_view>
#include <vector>

#include "content/art/vehicles/vehicle.h"
#include "content/scenes/mission/stage.h"
#include "platform/animation/path_mover.h"
#include "platform/scene/component.h"

/// Words for the early missions that the stage vocabulary lacks: props, gunmen's rifles, cars that drive, doors that
/// swing, people who stop when their walk is over.
namespace vx::missions {

/// A plain block on the ground under the mission (a crate, a table, a barrier), tagged as a wall so that it stops a
/// shot. `base` is the middle of its footprint.
Object& prop(stage::Stage& stage, std::string_view name, Vec3 base, Vec3 size, Color color, float heading = 0);

/// Gunman's rifle number `number`: "Enemy Gun<n>" leaning at the gunman's side, its muzzle flash as child 0, and
/// "Gun Pos<n>" at the shoulder where the scripts raise it to fire.
void armedWith(stage::Stage& stage, const stage::Actor& gunman, int number);

/// A vehicle whose first child is `firstChild` (hidden), so that a script can switch it on by index: an open door.
Object& vehicleWithFirstChild(stage::Stage& stage, art::Vehicle kind, Color paint, stage::Spot spot,
                              std::string_view name, std::string_view firstChild);

/// A car that drives `route` from its first point at `speed` metres a second, round and round when `loops`.
Object& drivingCar(stage::Stage& stage, art::Vehicle kind, Color paint, std::vector<Vec3> route, float speed,
                   std::string_view name, bool loops = true, float startAt = 0);

/// The loop of traffic round the central blocks, as a route for `drivingCar`.
std::vector<Vec3> trafficLoop();

/// A second path for a person, under a parent of the mission's own choosing (not "Paths Run"), active from the start.
Object& walkUnder(Object& group, const stage::Actor& actor, std::vector<Vec3> route, float speed,
                  std::string_view animatorBool = "Walk");

/// Gives every path of "Paths Run" an end at which its person stands still; the last word of each staging.
void settle(stage::Stage& stage);

/// On a path: once a walk that stops at its end has got there, the person stops walking and stands, `thenDoing`
/// if one is named, so that nobody treads on the spot.
class StandsAtPathEnd : public Component {
public:
    std::string thenDoing;

private:
    void frame() override;
    bool stood_ = false;
};

/// On a path that the scripts switch on later: the person takes up `pose` (an animator bool) as the path starts, so
/// that nobody glides off standing.
class PosesWhenPathStarts : public Component {
public:
    std::string pose = "Run";

private:
    void frame() override;
    bool posed_ = false;
};

/// On the mission: switches on the first `count` children of `paths` after `seconds`, so that people who wait for a
/// cue (a shot, an alarm) set off by themselves in the end, and a player who never fires still loses them.
class SetsOffAfter : public Component {
public:
    Ref<Object> paths;  ///< "Paths Run"
    int count = 0;
    float seconds = 0;

private:
    void start() override { after(Seconds{seconds}, &SetsOffAfter::setOff); }
    void setOff();
};

/// On a path whose last point is its first: starts again from the beginning each time round.
class LoopsPath : public Component {
private:
    void frame() override;
};

/// On a person who gets into a car: a moment after the "Entering Car" pose begins, they are inside and out of sight,
/// riding along with it.
class BoardsCar : public Component {
public:
    Ref<Object> Car;

private:
    void frame() override;
    float boarding_ = 0;  ///< seconds into the pose
};

}  // namespace vx::missions
