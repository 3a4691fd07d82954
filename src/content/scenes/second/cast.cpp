/*
 * Builds a mission's people, markers, trigger volumes and navigation surface. Running away draws
 * on several of these: `walkable` lays the ground, `goal` places a tagged marker, and `flees` adds
 * the agent and the component that holds the delay. `volume` and `carries` make the two sides of a
 * meeting, a box at a place and a tagged box on whatever moves.
 */
#include "content/scenes/second/cast.h"

#include <cmath>

#include "campaigns/second/evacuation.h"
#include "content/scenes/city/city_map.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"

namespace vx::second {

stage::Actor Cast::person(const art::PersonLook& look, std::string_view name, stage::Spot spot,
                          std::string_view animatorBool) {
    stage::Actor actor = stage_.cast(look, name, stage::Role::Zoned);
    actor.at(spot);
    if (!animatorBool.empty()) actor.doing(animatorBool);
    return actor;
}

NavAgent& Cast::agent(Object& person, float speed) {
    NavAgent& agent = person.add<NavAgent>();
    agent.speed = speed;
    agent.radius = 0.35f;
    agent.height = 1.8f;
    agent.stoppingDistance = 0.2f;
    return agent;
}

void Cast::flees(Object& person, float delay, bool second, float speed) {
    agent(person, speed);
    // Both kinds of flight are handled through their shared base, which holds the delay; the cast
    // gives the two branches one type.
    FleeingCivilian& flight =
        second ? static_cast<FleeingCivilian&>(person.add<EvacuationAI1>()) : person.add<EvacuationAI>();
    flight.delay = delay;
}

Object& Cast::goal(std::string_view tag, Vec3 at) {
    return mission().addChild(fmt::format("{} Marker", tag), at).setTag(tag);
}

Object& Cast::volume(std::string_view name, Vec3 centre, Vec3 size) {
    Object& host = mission().addChild(name, centre);
    host.add<BoxCollider>(size).trigger = true;
    return host;
}

Object& Cast::carries(Object& what, std::string_view tag, Vec3 size) {
    // Raised by half its height so that the box stands on the origin of `what`: a height of 1.8
    // spans 0 to 1.8.
    Object& mark = what.addChild(fmt::format("{} Mark", tag), {0, size.y / 2, 0});
    mark.setTag(tag);
    mark.add<BoxCollider>(size).trigger = true;
    return mark;
}

void Cast::walkable(Vec3 centre, Vec2 size) {
    Navigation& navigation = mission().world().service<Navigation>();
    navigation.settings.useColliders = false;
    // The carriageways and pavements that cross the stretch, and the place itself: a slab over the whole stretch would
    // let runners cut through the blocks.
    const auto lay = [&navigation](Vec3 middle, Vec2 extent) {
        // The slab is 1 thick and sunk by 0.5, so its top lies level with `middle`.
        navigation.addBox(glm::translate(Mat4{1}, middle - Vec3{0, 0.5f, 0}), {extent.x, 1, extent.y});
    };
    for (int i = 0; i < city::streets::count; ++i) {
        const float line = city::streets::lines[i];
        const float northWide = city::streets::northWidth(i) + 2 * city::streets::pavement;
        // A street counts if its strip overlaps the stretch at all: with size.x 90 and a strip 14
        // wide, its line must lie within 52 of the centre. The strip keeps its full width even
        // past the edge.
        if (std::abs(line - centre.x) < (size.x + northWide) / 2) lay({line, centre.y, centre.z}, {northWide, size.y});
        const float eastWide = city::streets::eastWidth(i) + 2 * city::streets::pavement;
        if (std::abs(line - centre.z) < (size.y + eastWide) / 2) lay({centre.x, centre.y, line}, {size.x, eastWide});
    }
    lay(centre, {placeSize, placeSize});
}

}  // namespace vx::second
