#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/scenes/mission/stage.h"
#include "platform/animation/path_mover.h"
#include "platform/scene/component.h"

/// Words that the last missions of the campaign need beyond the stage's own: gunmen with their rifles, marks the
/// gunmen aim at, trigger volumes on a walker's way, props on the ground, traffic, a dog and a helicopter.
namespace vx::missions::extra {

/// A gunman's rifle as he carries it (slung across his back, shown) and as he aims it (in his hands, hidden), and the
/// flash at its muzzle (hidden); the gunfight scripts swap the first two and blink the third.
struct Rifles {
    Object& carried;
    Object& aimed;
    Object& muzzle;
};
Rifles arm(const stage::Actor& gunman);

/// The point at the sniper's eye that gunmen turn to and aim at, tagged `tag`.
Object& playerMark(stage::Stage& stage, Vec3 nest, std::string_view tag);

/// A trigger volume that reports who walks into it, `size` metres across, standing on `at`.
Object& triggerBox(Object& parent, std::string_view name, Vec3 at, Vec3 size = {1.2f, 2, 1.2f});

/// Takes the person's hit zones off the rifle's list and gives the whole person one capsule on its own object,
/// tagged `tag` (none: not yet a mark): for the people whose scripts retag them on the root when they become
/// targets. `enabled` false keeps the capsule off until a script turns it on.
Collider& wholeBody(const stage::Actor& person, std::string_view tag, bool enabled = true);

/// Something that stands on the ground: a dropped bag, a chair, a crate. Faces `heading` degrees.
Object& prop(Object& parent, art::Prop kind, Vec3 at, float heading, std::string_view name);
/// A plain chair, upright or knocked onto its back.
Object& chair(Object& parent, Vec3 at, float heading, bool knocked, std::string_view name);
/// A ticking device with a red lamp, for the bombers.
Object& bomb(Object& parent, Vec3 at, float heading, std::string_view name);

/// A car that drives `route` over and over at `speed` metres a second, starting `start` of the way along it: the
/// traffic in the streets around a mission. It is not part of the cast, so the bullet's flight does not stop it.
Object& traffic(stage::Stage& stage, art::Vehicle kind, Color paint, std::span<const Vec3> route, float speed,
                float start, std::string_view name);

/// A brown dog with an animator that walks and runs; its bark plays while its audio source is enabled.
Object& dog(Object& parent, Vec3 at, float heading, std::string_view name);

/// A lamp over `at` that lights the people around it and casts its pool on the ground, so that the people of a night
/// mission can be made out.
void streetLight(Object& parent, Vec3 at);

/// On the mission object: holds every path follower of "Paths Run" still while each of the player's bullets flies, so
/// that the bullet camera finds everyone where the shot found them, shot after shot. It switches the followers, not
/// their objects, which stay the scripts' to show and hide: a path that a reaction hides or shows meanwhile is as the
/// reaction left it once the bullet has landed.
class HoldsPathsInFlight : public Component {
private:
    void frame() override;
    std::vector<Ref<PathMover>> held_;  ///< the followers held for the bullet now in the air
};

/// On the mission object: each person of "Characters" walks while their path of "Paths Run" is shown and short of its
/// end, and stands still otherwise. For the missions whose scripts only show and hide paths: nobody treads the spot
/// while waiting to set off, after being stopped, or at the end of the way.
class WalksWithPaths : public Component {
private:
    void frame() override;
};

/// Paces a path follower by its walker's pose, for a person whose one path is walked at one moment and run at
/// another: running at a walker's pace would slide the feet.
class PaceByPose : public Component {
public:
    Ref<Object> walker;
    float walk = 1.3f;  ///< metres a second
    float run = 4.2f;   ///< metres a second, while the animator's "Run" is set

private:
    void frame() override;
};

}  // namespace vx::missions::extra
