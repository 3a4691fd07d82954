#pragma once

#include <string_view>

#include "content/scenes/mission/stage.h"

namespace vx {
class NavAgent;
}

/// The words in which a mission of the second campaign is staged. Its people carry the sniper kit's head and body
/// zones and no shot tag: the flying round decides who falls, and the mission's watcher sees who is gone. Those who
/// run for it do so on the navigation surface, which the mission lays under its own stretch of street.
namespace vx::second {

class Cast {
public:
    explicit Cast(Object& mission) : stage_(mission) {}

    stage::Stage& stage() { return stage_; }
    Object& mission() const { return stage_.mission(); }

    /// Someone whom the watcher or a script names, standing at `spot`, doing `animatorBool` from the start.
    stage::Actor person(const art::PersonLook& look, std::string_view name, stage::Spot spot,
                        std::string_view animatorBool = {});
    /// Gives a person an agent on the navigation surface, at `speed` units a second.
    NavAgent& agent(Object& person, float speed = 4.5f);
    /// An agent and flight to the first marker tagged "Goal" (or "Goal1" with `second`), after `delay` seconds.
    void flees(Object& person, float delay = 0, bool second = false, float speed = 4.5f);
    /// A marker that those who flee run for.
    Object& goal(std::string_view tag, Vec3 at);
    /// A volume that notices who comes in; the watcher or script goes on its object.
    Object& volume(std::string_view name, Vec3 centre, Vec3 size);
    /// A small volume on `what` itself, tagged, so that the volumes it walks into know it.
    Object& carries(Object& what, std::string_view tag, Vec3 size = Vec3{0.6f, 1.8f, 0.6f});
    /// Makes the streets within `size` (along X and Z) of `centre` walkable, and the place at `centre` itself.
    void walkable(Vec3 centre, Vec2 size);
    static constexpr float placeSize = 10;  ///< metres square of the place, which may lie off the pavement

private:
    stage::Stage stage_;
};

}  // namespace vx::second
