// The second campaign's 22 missions: who stands where, who watches them and what sets them running. Mission N
// carries the watcher and script that bear its number; the few with none of their own borrow one.
#include <algorithm>
#include <array>
#include <cmath>

#include "campaigns/second/evacuation.h"
#include "campaigns/second/scripts.h"
#include "campaigns/second/watchers.h"
#include "content/art/city/city_kit.h"
#include "content/art/effects/effects.h"
#include "content/art/people/person_animation.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/scene_art.h"
#include "content/scenes/missions/late_cast.h"
#include "content/scenes/missions/middle_cast.h"
#include "content/scenes/second/cast.h"
#include "content/scenes/second/second_scene.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_mover.h"
#include "platform/animation/spline_path.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/soldier/soldier_bullet.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/routine.h"
#include "services/names/tags.h"

namespace vx::second {
namespace {

using namespace art;
using namespace palette;
using stage::Spot;
namespace extras = missions::extras;

/// Where a mission stands and the nest it is seen from: the main campaign's stagings, which are known to be in
/// plain sight, lend their ground.
struct Ground {
    Spot place;
    vx::city::Site nest;
    /// `right` and `ahead` metres from the place, in its own frame, on the ground.
    Vec3 at(float right, float ahead) const { return place.moved({right, 0, ahead}).position; }
    Spot spot(float right, float ahead, float turn) const { return {at(right, ahead), place.heading + turn}; }
    /// `metres` along the street that the place stands on, north or east, keeping to its side: where a runner may go
    /// without passing through a block.
    Vec3 street(float metres) const {
        const auto offLine = [](float coordinate) {
            float nearest = 1e9f;
            for (float line : vx::city::streets::lines) nearest = std::min(nearest, std::abs(coordinate - line));
            return nearest;
        };
        const bool northRunning = offLine(place.position.x) < offLine(place.position.z);
        return place.position + (northRunning ? Vec3{0, 0, metres} : Vec3{metres, 0, 0});
    }
    /// `metres` from the place toward the nest, and `across` to the right of that line, on the ground: where the
    /// nest sees what it sees of the place itself.
    Vec3 towardNest(float metres, float across) const {
        const Vec3 toward =
            glm::normalize(Vec3{nest.position.x - place.position.x, 0, nest.position.z - place.position.z});
        return place.position + toward * metres + Vec3{toward.z, 0, -toward.x} * across;
    }
    /// A roof has no street below it that a runner can reach.
    bool onRoof() const { return place.position.y > 1; }
};

Ground lay(Cast& cast, int staging) {
    const vx::city::Staging& from = vx::city::missionStagings[staging];
    Ground ground{Spot(from.place), from.nest};
    cast.stage().seenFrom(from.nest, from.place.position);
    cast.walkable(from.place.position, {90, 90});
    // A few files are played by night: a lamp on the nest's side of the place lights the faces that the nest sees.
    // By day it lights nothing.
    missions::extra::streetLight(cast.mission(), ground.towardNest(3, 0));
    return ground;
}

Animator& animatorOf(stage::Actor& actor) { return actor.object().get<Animator>(); }

/// The run for it: "Goal" and "Goal1" markers some way off, and the escape volume at the second.
struct Escape {
    Object* goal;
    Object* goal1;
    Object* zone;
};
Escape escapeRoute(Cast& cast, const Ground& ground, float far = 26) {
    if (ground.onRoof()) far = std::min(far, 7.0f);
    const Vec3 away = ground.onRoof() ? ground.at(0, far) : ground.street(far);
    Escape route;
    route.goal = &cast.goal("Goal", ground.onRoof() ? ground.at(0, -far) : ground.street(-far));
    route.goal1 = &cast.goal("Goal1", away);
    route.zone = &cast.volume("Escape", away, {4, 3, 4});
    return route;
}

const PersonLook red = man().jacket(rgb(0xb8463c)).hairStyle(Hair::Short, rgb(0x2a2018));
const PersonLook blue = woman().coat(rgb(0x2f5fb8)).hairStyle(Hair::Long, rgb(0x5a3a22)).holding(Prop::Bag);
const PersonLook green = man().suit(rgb(0x3e8a6a)).fedora();

/// Three talkers in a ring: red, blue and green, in that order.
std::array<stage::Actor, 3> talkers(Cast& cast, const Ground& ground, std::string_view doing = "talk") {
    return {cast.person(red, "Red", ground.spot(-0.7f, 0, 90), doing),
            cast.person(blue, "Blue", ground.spot(0.7f, 0.2f, -90), "cell_talk"),
            cast.person(green, "Green", ground.spot(0, 0.9f, 180), doing)};
}

/// Stops a walker for `hold` seconds of game time, now and then: once, `once` seconds after the start, and, with
/// `atEnds`, each time the walk turns back at an end of a ping-pong route. A robber sets down his sack, a bomber
/// looks round before he goes on; those are the moments that a player waits for.
class Pauses : public Component {
public:
    Ref<PathMover> mover;     ///< the walk of a route; or, where it has none, the person's agent on the surface
    std::string_view moving;  ///< the animator's bool while they walk, let go while they stand
    Seconds hold = 2s;
    Seconds once = 0s;  ///< 0: no pause on the clock
    bool atEnds = false;

private:
    void start() override { direction_ = mover ? mover->direction() : 1; }
    void frame() override {
        if (!mover && !object().find<NavAgent>()) return;
        const float delta = time().delta();
        if (standing_ > 0) {
            standing_ -= delta;
            if (standing_ <= 0) setStanding(false);
            return;
        }
        clock_ += delta;
        const bool due = once > 0s && !pausedOnce_ && clock_ >= once.count();
        const bool turned = atEnds && mover && mover->direction() != direction_;
        direction_ = mover ? mover->direction() : direction_;
        if (!due && !turned) return;
        pausedOnce_ = pausedOnce_ || due;
        standing_ = static_cast<float>(hold.count());
        setStanding(true);
    }
    void setStanding(bool still) {
        if (mover) {
            mover->setEnabled(!still);
        } else if (const Ref<NavAgent> agent = object().find<NavAgent>()) {
            if (still) {
                agent->stop();
            } else {
                agent->resume();
            }
        }
        const Ref<Animator> animator = object().find<Animator>();
        if (animator && !moving.empty()) animator->setBool(moving, !still);
    }

    float clock_ = 0;     ///< game seconds since the start
    float standing_ = 0;  ///< game seconds of the pause still to come
    int direction_ = 1;
    bool pausedOnce_ = false;
};

// 1: three talk at the bus stop; a shot that misses sends them running.
void talkersScatter(Cast& cast) {
    // Beside the shelter, between the pavement's trees, where neither its roof nor a tree hides them from the nest.
    const Ground stop = lay(cast, 0);
    const Ground ground{{stop.towardNest(-5, -1), stop.place.heading}, stop.nest};
    auto [r, b, g] = talkers(cast, ground);
    const Escape route = escapeRoute(cast, ground);
    cast.flees(b.object());
    cast.flees(g.object());
    cast.flees(r.object(), 0, true);
    cast.carries(r.object(), "civil_enemy");
    level_1_failed& watch = route.zone->add<level_1_failed>();
    watch.civil_red = r.object();
    watch.civil_blue = b.object();
    watch.civil_green = g.object();
    bullet_trigger& scatter = cast.volume("Scatter", ground.at(0, 0.3f), {9, 4, 9}).add<bullet_trigger>();
    scatter.anim1 = animatorOf(r);
    scatter.anim2 = animatorOf(b);
    scatter.anim3 = animatorOf(g);
    scatter.jsScript1 = b.object().get<EvacuationAI>();
    scatter.jsScript2 = g.object().get<EvacuationAI>();
    scatter.jsScript3 = r.object().get<EvacuationAI1>();
}

/// Three who run for "Goal" at speed 4 once a shot passes: agents held at no speed until then.
void heldRunners(Cast& cast, std::span<Object* const> people) {
    for (Object* person : people) {
        cast.flees(*person);
        person->get<NavAgent>().speed = 0;
    }
}

// 2: a courier among window shoppers; the posters change as a walker passes.
void postersAndCourier(Cast& cast) {
    const Ground ground = lay(cast, 4);
    auto [r, b, g] = talkers(cast, ground, "Talking");
    const Escape route = escapeRoute(cast, ground);
    Object* runners[] = {&r.object(), &b.object(), &g.object()};
    heldRunners(cast, runners);
    cast.carries(g.object(), "civil_enemy");
    level_2_failed& watch = route.zone->add<level_2_failed>();
    watch.civil_red = r.object();
    watch.civil_blue = b.object();
    watch.civil_green = g.object();
    bullet_trigger_level2& scatter = cast.volume("Scatter", ground.at(0, 0.3f), {9, 4, 9}).add<bullet_trigger_level2>();
    scatter.anim1 = r.object();
    scatter.anim2 = b.object();
    scatter.anim3 = g.object();
    scatter.goal_1_1 = *route.goal;
    scatter.goal_1_2 = cast.goal("Goal", ground.onRoof() ? ground.at(3, -7) : ground.street(30));

    level_2& posters = cast.volume("Posters", ground.at(6, -8), {3, 3, 3}).add<level_2>();
    posters.p1 = cast.stage().vehicle(Vehicle::MediaVan, white, ground.spot(7.5f, -8, 0), "Poster Van");
    posters.p2 = cast.stage().vehicle(Vehicle::Van, rgb(0xd8a030), ground.spot(7.5f, -8, 0), "Plain Van");
    stage::Actor walker = cast.person(woman().dress(rgb(0x8a4ab0)), "Walker", ground.spot(6, -24, 0));
    walker.walks({ground.at(6, 20), ground.at(6, 40)}, 1.4f);
    cast.carries(walker.object(), "Civilian");
}

// 3 and 19: the man in the cap takes the beggar's cup; the beggar sets off first.
void capAndBeggar(Cast& cast, int staging) {
    const Ground ground = lay(cast, staging);
    stage::Actor cap = cast.person(man().hat(rgb(0xc03030)).hoodie(graphite), "Cap", ground.spot(-0.6f, 0, 90), "talk");
    stage::Actor beggar = cast.person(man().coat(tan).beard(), "Beggar", ground.spot(0.6f, 0, -90), "Nervous");
    cast.goal("Goal", ground.street(-14));
    cast.flees(cap.object());
    cast.flees(beggar.object());
    level_3_failed& watch = cast.mission().addChild("Watcher").add<level_3_failed>();
    watch.civil_cap = cap.object();
    watch.civil_beg = beggar.object();
}

void openingShot(Cast& cast) {
    constexpr int crossroads = 1;  // on the open corner, where no tree or shelter stands over them
    capAndBeggar(cast, crossroads);
    const Ground ground{Spot(vx::city::missionStagings[crossroads].place), vx::city::missionStagings[crossroads].nest};
    Object& characters = cast.stage().characters();
    // A few steps off on the nest's side, at a passer-by's height, so that no wall stands between.
    Object& lens = cast.mission().addChild("Opening Camera", ground.towardNest(8, 3) + Vec3{0, 2.2f, 0});
    lens.lookAt(ground.at(0, 0) + Vec3{0, 1.2f, 0});
    lens.add<Camera>().depth = 5;
    bullet_trigger_level3& opening = cast.volume("Scatter", ground.at(0, 0), {8, 4, 8}).add<bullet_trigger_level3>();
    opening.anim1 = characters.child(0);
    opening.anim2 = characters.child(1);
    opening.player = cast.mission().world().find("Player");
    opening.cam = lens;
}

// 4: a gunman walks up to two talkers and draws.
void drawnGun(Cast& cast) {
    const Ground ground = lay(cast, 2);
    stage::Actor a = cast.person(woman().coat(rgb(0xc8704a)), "Talker", ground.spot(-0.6f, 0, 90));
    stage::Actor b = cast.person(man().suit(navy), "Caller", ground.spot(0.6f, 0, -90));
    cast.goal("Goal", ground.street(-30));
    cast.flees(a.object());
    cast.flees(b.object());
    stage::Actor gunman =
        cast.person(man().hoodie(ink).beanie().holding(Prop::Pistol), "Gunman", ground.spot(0, 24, 180), "Walk");
    cast.goal("Goal1", ground.street(-30));
    cast.flees(gunman.object(), 0, true, walkSpeed);
    // Halfway he stops and looks about him, the pistol still in his pocket: the still moment for a clean shot.
    Pauses& looksAbout = gunman.object().add<Pauses>();
    looksAbout.moving = "Walk";
    looksAbout.once = 5s;
    looksAbout.hold = 6s;
    cast.carries(gunman.object(), "civil_enemy");
    level_4_failed& watch = cast.volume("Watcher", ground.at(0, 2.5f), {6, 3, 3}).add<level_4_failed>();
    watch.civil = {a.object(), b.object()};
    watch.civil_enemy = gunman.object();
    watch.gun = gunman.object().descendantNamed("Pistol") ? *gunman.object().descendantNamed("Pistol")
                                                          : cast.mission().addChild("Gun");
}

// 5: a handshake and a briefcase.
void handshake(Cast& cast) {
    // In the park, before its bench and in the open: the avenue's pavements are seen end on from the nests, under
    // their trees.
    const Ground park = lay(cast, 9);
    const Ground ground{park.spot(0, 2.2f, 0), park.nest};
    stage::Actor buyer = cast.person(man().suit(charcoal).fedora(), "Buyer", ground.spot(-8, 0, 90));
    stage::Actor courier =
        cast.person(man().jacket(rgb(0x6e4a30)).holding(Prop::Briefcase), "Courier", ground.spot(8, 0, -90));
    buyer.walks({ground.at(-0.7f, 0)}, walkSpeed, "");
    courier.walks({ground.at(0.7f, 0)}, walkSpeed, "");
    cast.carries(courier.object(), "Civilian");
    Object& meeting = cast.volume("Meeting", ground.at(0, 0), {2.5f, 3, 2.5f});
    level_5& exchange = meeting.add<level_5>();
    exchange.animate = {animatorOf(buyer), animatorOf(courier)};
    exchange.civilians = {buyer.object(), courier.object()};
    Object& caseHeld = courier.object().addChild("Case Held");
    Object& caseGiven = buyer.object().addChild("Case Given");
    exchange.brief_case = {caseHeld, caseGiven};
    exchange.goal = {cast.goal("Goal", ground.street(-20)), cast.goal("Goal", ground.street(20))};
    level_5_failed& watch = cast.volume("Watcher", ground.at(0, 0), {2.5f, 3, 2.5f}).add<level_5_failed>();
    watch.civil1 = buyer.object();
    watch.civil2 = courier.object();
}

// 6: two groups of three; the two in blue are the pair.
void twoGroups(Cast& cast) {
    // Both groups on the flagstones either side of the fountain, not in its basin.
    const Ground fountain = lay(cast, 8);
    const Ground ground{{fountain.towardNest(-7, 3.5f), fountain.place.heading}, fountain.nest};
    level_6_failed& watch = cast.mission().addChild("Watcher").add<level_6_failed>();
    auto [r, b, g] = talkers(cast, ground);
    // Side by side across the square, as the nest sees it, so that neither group stands behind the other.
    const Ground other{{fountain.towardNest(-7, -3.5f), fountain.place.heading}, fountain.nest};
    stage::Actor r1 = cast.person(woman().dress(rgb(0xb8463c)), "Red 2", other.spot(-0.7f, 0, 90), "talk");
    stage::Actor b1 = cast.person(man().jacket(rgb(0x2f5fb8)), "Blue 2", other.spot(0.7f, 0, -90), "cell_talk");
    stage::Actor g1 = cast.person(woman().coat(rgb(0x3e8a6a)), "Green 2", other.spot(0, 0.9f, 180), "talk");
    watch.civil_red = r.object();
    watch.civil_blue = b.object();
    watch.civil_green = g.object();
    watch.civil_red1 = r1.object();
    watch.civil_blue1 = b1.object();
    watch.civil_green1 = g1.object();
}

// 7: one man, alone.
void lone(Cast& cast) {
    const Ground ground = lay(cast, 11);
    stage::Actor man1 = cast.person(man().suit(rgb(0x5a2a5a)).moustache(), "Target", ground.spot(0, 0, 0), "cell_talk");
    level_7_failed& watch = cast.mission().addChild("Watcher").add<level_7_failed>();
    watch.civil = man1.object();
    cast.person(woman().dress(sand), "Passer-by", ground.spot(2, -20, 0)).walks({ground.at(2, 30)});
}

/// Sets a route going after a wait of game time: a craft that idles on the pad and then lifts off.
class Departure : public Component {
public:
    Seconds after = 30s;
    Ref<Object> route;

private:
    void start() override { run(leave()); }
    Routine leave() {
        co_await gameTime(after);
        if (route) route->setActive(true);
    }
};

/// A helicopter that lifts off after `wait` seconds and flies into the watcher's volume overhead.
Object& helicopter(Cast& cast, const Ground& ground, float wait) {
    Object& craft = cast.stage().vehicle(Vehicle::Helicopter, rgb(0x303743), ground.spot(10, 4, 0), "Helicopter");
    cast.carries(craft, "helicoptor", {3, 2, 3});
    stage::Actor pilot = cast.stage().cast(man().helmet(), "Pilot", stage::Role::Zoned);
    pilot.object().setActive(false);
    Object& path = pilot.path();
    path.get<PathMover>().mover = craft;
    path.get<SplinePath>().points = {craft.position(), craft.position() + Vec3{0, 18, 0},
                                     craft.position() + Vec3{0, 30, 40}};
    path.get<PathMover>().speed = 5;  // a steady climb, then away
    Departure& departure = craft.add<Departure>();
    departure.after = Seconds(wait);
    departure.route = path;
    return cast.volume("Sky", craft.position() + Vec3{0, 30, 40}, {12, 8, 12});
}

// 8: the man on the helipad.
void helipad(Cast& cast) {
    const Ground ground = lay(cast, 20);
    stage::Actor boss = cast.person(man().suit(ink).bald(), "Boss", ground.spot(0, 0, 90), "cell_talk");
    level_8_failed& watch = helicopter(cast, ground, 30).add<level_8_failed>();
    watch.civil = boss.object();
}

// 18: two board the helicopter.
void twoForTheSky(Cast& cast) {
    const Ground ground = lay(cast, 21);
    stage::Actor a = cast.person(man().suit(navy), "Broker", ground.spot(-0.6f, 0, 90), "talk");
    stage::Actor b = cast.person(woman().coat(rgb(0x7a2a2a)), "Banker", ground.spot(0.6f, 0, -90), "talk");
    level_18_failed& watch = helicopter(cast, ground, 40).add<level_18_failed>();
    watch.civil = a.object();
    watch.civil_1 = b.object();
}

/// Fires soldiers' rounds at the player's aim point, one every `interval`, from a soldier's chest.
class SoldierFire : public Component {
public:
    float interval = 1.4f;

private:
    void start() override { run(fire()); }
    Routine fire() {
        for (;;) {
            co_await gameTime(Seconds(interval));
            const Ref<Object> target = world().findWithTag(tags::playerCube);
            if (!target) continue;
            const Vec3 from = object().position() + Vec3{0, 1.4f, 0};
            Object& round = world().create("Soldier Round").setPosition(from);
            round.lookAt(target->position());
            SoldierBullet& bullet = round.add<SoldierBullet>();
            bullet.shooter = object();
        }
    }
};

// 9: two guards in the yard who shoot back; a prisoner walks for the gate meanwhile.
void soldiers(Cast& cast) {
    // On the flagstones beyond the fountain's basin.
    const Ground fountain = lay(cast, 8);
    const Ground ground{{fountain.towardNest(-7.5f, 0), fountain.place.heading}, fountain.nest};
    stage::Actor s1 =
        cast.person(man().helmet().shirt(olive).holding(Prop::Rifle), "Soldier 1", ground.spot(-2, 0, 180), "Fire");
    stage::Actor s2 =
        cast.person(man().helmet().shirt(olive).holding(Prop::Rifle), "Soldier 2", ground.spot(2, 1, 180), "Fire");
    s1.object().add<SoldierFire>();
    s2.object().add<SoldierFire>().interval = 1.7f;
    stage::Actor prisoner = cast.person(man().tshirt(rgb(0xe08a2a)), "Prisoner", ground.spot(0, -6, 0));
    prisoner.walks({ground.at(0, -40)}, 0.55f);
    cast.carries(prisoner.object(), "Civilian");
    level_9_failed& watch = cast.volume("Gate", ground.at(0, -38), {6, 3, 3}).add<level_9_failed>();
    watch.soldier_1 = s1.object();
    watch.soldier_2 = s2.object();
}

/// The heading, in degrees about Y from +Z, that looks from one point to another.
float towards(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

/// Holds a runner's agent until their animator shows that they run, by a bool set (`cueBool`) or a state entered
/// (`cueState`). `drops` is the pose they were held in, which ranks above running, so it is let go as they go.
class HeldUntilCue : public Component {
public:
    std::string_view cueBool, cueState, drops;

private:
    void start() override {
        if (const Ref<NavAgent> agent = object().find<NavAgent>()) agent->stop();
    }
    void frame() override {
        if (released_) return;
        const Ref<Animator> animator = object().find<Animator>();
        if (!animator) return;
        const bool cued = (!cueBool.empty() && animator->getBool(cueBool)) ||
                          (!cueState.empty() && animator->currentState() == cueState);
        if (!cued) return;
        released_ = true;
        if (!drops.empty()) animator->setBool(drops, false);
        if (const Ref<NavAgent> agent = object().find<NavAgent>()) agent->resume();
    }
    bool released_ = false;
};

/// Sets a walker's pace anew once their animator shows `cueBool`: the climber, hand over hand, is slower on the rope
/// than on the pavement.
class PaceOnCue : public Component {
public:
    std::string_view cueBool;
    float speed = 1;  ///< units a second, from the cue on
    Ref<PathMover> mover;
    /// From the cue on they face this way, degrees about Y, upright: a walk faces along its path, which straight up a
    /// rope would lay the climber on his back.
    float heading = 0;

private:
    void frame() override {
        const Ref<Animator> animator = object().find<Animator>();
        if (!mover || !animator || !animator->getBool(cueBool)) return;
        mover->speed = speed;
        mover->facesPath = false;
        object().setEuler({0, heading, 0});
        setEnabled(false);
    }
};

/// A person who stands still until `cueState` (a state of their animator) plays, then runs for "Goal" or "Goal1".
void runsOnCue(Cast& cast, Object& person, std::string_view cueState, bool second = false) {
    cast.flees(person, 0, second);
    person.add<HeldUntilCue>().cueState = cueState;
}

Object& model(Object& parent, std::string_view name, Vec3 at, float heading, MeshBuilder& mesh) {
    Object& piece = parent.addChild(name, at, {0, heading, 0});
    piece.add<MeshRenderer>(mesh.build());
    return piece;
}

Object& box(Object& parent, std::string_view name, Vec3 at, Vec3 size, Color color, Vec3 euler = {}) {
    MeshBuilder mesh;
    mesh.box({}, size, Paint{color});
    Object& piece = parent.addChild(name, at, euler);
    piece.add<MeshRenderer>(mesh.build());
    return piece;
}

// 10: the old depot in the car park comes down a while after the player settles in; the rigger watches it go.
void demolition(Cast& cast) {
    const Ground ground = lay(cast, 2);
    Object& mission = cast.mission();
    const Vec3 depot = ground.at(0, 16);
    const float facing = ground.place.heading;  // its front to the lot and the nest beyond

    MeshBuilder whole;
    art::city::addBuilding(whole, {.size = {16, 14, 10}, .walls = rgb(0xb9a48a), .seed = 11});
    Object& standing = model(mission, "Depot", depot, facing, whole);
    // What is left: slabs fallen every way in a low heap, and the stump of the back wall.
    Object& rubble = mission.addChild("Depot Rubble", depot, {0, facing, 0});
    const struct {
        Vec3 at, size, euler;
        Color color;
    } slabs[] = {
        {{0, 0.8f, 0}, {15, 1.6f, 9}, {0, 0, 0}, rgb(0x8c7c6a)},
        {{-4, 1.9f, 1}, {6, 0.5f, 4}, {12, 20, -8}, rgb(0xb9a48a)},
        {{3.5f, 2.1f, -1}, {7, 0.5f, 3.5f}, {-10, -15, 14}, rgb(0xa89278)},
        {{0.5f, 2.9f, 1.5f}, {4, 0.4f, 3}, {25, 40, 5}, rgb(0xc4b096)},
        {{-6, 2.6f, -3}, {3, 5, 0.6f}, {0, 0, 8}, rgb(0x9a8670)},
        {{5.8f, 1.4f, 3.5f}, {3, 0.6f, 2}, {5, 60, 18}, rgb(0x6e6254)},
    };
    for (const auto& slab : slabs) box(rubble, "Slab", slab.at, slab.size, slab.color, slab.euler);
    effects::addSmoke(rubble.addChild("Settling Dust", {0, 3, 0}), 1.2f);

    level_10& blast = cast.volume("Nest Watch", ground.nest.position, {8, 8, 8}).add<level_10>();
    blast.building_1 = standing;
    blast.building_2 = rubble;
    Object* charges[3];
    const Vec3 corners[] = {{-6, 1, -5.5f}, {6, 1, -5.5f}, {0, 6, -5.5f}};
    for (int i = 0; i < 3; ++i) {
        Object& charge = rubble.addChild(fmt::format("Charge {}", i + 1), corners[i]);
        charge.setParent(&mission);
        effects::explosion().build(charge);
        charges[i] = &charge;
    }
    AudioSource& bang = charges[0]->add<AudioSource>();
    bang.clip = sounds::explosion();
    bang.playOnEnable = true;
    blast.Explosion_1 = *charges[0];
    blast.Explosion_2 = *charges[1];
    blast.Explosion_3 = *charges[2];
    for (int i = 0; i < 2; ++i) {
        Object& fire = mission.addChild(fmt::format("Fire {}", i + 1), depot + Vec3{i == 0 ? -4.0f : 4.0f, 1, 0});
        effects::addSmoke(fire, 2);
        (i == 0 ? blast.fire1 : blast.fire2) = fire;
    }
    Object& lens = mission.addChild("Blast Camera", ground.at(-18, -14) + Vec3{0, 6, 0});
    lens.lookAt(depot + Vec3{0, 5, 0});
    lens.add<Camera>().depth = 5;
    blast.cam = lens;
    AudioSource& klaxon = mission.addChild("Klaxon", depot).add<AudioSource>();
    klaxon.clip = sounds::siren();
    klaxon.volume = 0.7f;
    blast.auds = klaxon;

    stage::Actor rigger = cast.person(man().jacket(orange, charcoal).hat(Hat::Cap, amber).beard(), "Rigger",
                                      ground.spot(-5, 2, 20), "cell_talk");
    extras::block(mission, "Plunger", ground.at(-4.4f, 2.6f) + Vec3{0, 0.25f, 0}, {0.5f, 0.5f, 0.4f}, rgb(0xd8b020));
    level_10_failed& watch = mission.addChild("Watcher").add<level_10_failed>();
    watch.civil = rigger.object();
    for (int i = 0; i < 3; ++i) {
        extras::block(mission, "Barrier", ground.at(-7.5f + 7.5f * static_cast<float>(i), 8), {2.2f, 1, 0.3f},
                      rgb(0xe8e0d0));
    }
}

// 11: a climber goes up a rope to the window cleaners' cradle and in at a window; on the rope he is known.
void ropeClimb(Cast& cast) {
    const Ground ground = lay(cast, 12);
    Object& mission = cast.mission();
    const Vec3 foot = ground.at(0, 0.2f);  // clear of the wall, so that he climbs in plain sight
    constexpr float cradleHeight = 11;

    // Behind the rope, which hangs from its front rail: the climber comes up before it, not through it.
    Object& cradle =
        box(mission, "Cradle", ground.at(0, -0.4f) + Vec3{0, cradleHeight, 0}, {3.2f, 1.1f, 0.9f}, rgb(0x3a6ea8));
    cradle.rotate({0, ground.place.heading, 0});
    cradle.add<BoxCollider>(Vec3{3.2f, 1.1f, 0.9f});
    box(cradle, "Rail", {0, 0.75f, 0.4f}, {3.2f, 0.08f, 0.08f}, silver);
    Object& slack = box(mission, "Rope Hanging", foot + Vec3{0.3f, cradleHeight / 2, 0}, {0.06f, cradleHeight, 0.06f},
                        rgb(0xc8b080), {0, 0, 3});
    Object& taut =
        box(mission, "Rope Taut", foot + Vec3{0, cradleHeight / 2, 0}, {0.07f, cradleHeight, 0.07f}, rgb(0xc8b080));

    // He comes along the kerb, clear of the grocery's awning, and steps in under it only at the rope.
    const Vec3 kerbward = ground.at(0, 2.6f) - ground.at(0, 0);
    stage::Actor climber =
        cast.person(man().hoodie(rgb(0x4a4a58)).beanie(ink).jeans(), "Climber", {ground.street(-24) + kerbward, 0});
    climber.walks({foot + kerbward, foot, foot + Vec3{0, cradleHeight - 0.4f, 0}}, 1.3f);
    // Some fifteen seconds on the rope: the time in which he may fall.
    PaceOnCue& pace = climber.object().add<PaceOnCue>();
    pace.cueBool = "rope_climb";
    pace.speed = 0.7f;
    pace.mover = climber.path().get<PathMover>();
    pace.heading = ground.place.heading + 180;  // to the wall
    // Above the awning he stops for breath, hanging on the rope: the walk to its foot takes some 20 s.
    Pauses& rest = climber.object().add<Pauses>();
    rest.mover = climber.path().get<PathMover>();
    rest.once = 27.5s;
    rest.hold = 10s;
    cast.carries(climber.object(), "Rope");
    // Hung well below him, this mark reaches the rope's foot only once he reaches the cradle: he is in.
    cast.carries(climber.object(), "Civilian", {0.4f, 0.4f, 0.4f})
        .setPosition(climber.object().position() - Vec3{0, 9.8f, 0});
    Object& inside =
        cast.person(man().hoodie(rgb(0x4a4a58)).beanie(ink).jeans(), "Climber Inside", {cradle.position(), 180})
            .object();
    inside.setParent(&cradle);
    inside.setLocalPosition({0.6f, 0.55f, 0});
    inside.setActive(false);

    Object& foothold = cast.volume("Rope Foot", foot + Vec3{0, 1.5f, 0}, {2, 3, 2});
    level_11& climb = foothold.add<level_11>();
    climb.anim = animatorOf(climber);
    climb.ch1 = climber.object();
    climb.ch2 = inside;
    climb.rp1 = slack;
    climb.rp2 = taut;
    climb.cabin = cradle;
    level_11_failed& watch = cast.volume("Rope Watch", foot + Vec3{0, 1.5f, 0}, {2, 3, 2}).add<level_11_failed>();
    watch.civil1 = climber.object();
    cast.person(woman().coat(teal).holding(Prop::Umbrella), "Shopper", ground.spot(6, 1, -90))
        .walks({ground.street(-30)});
}

// 12: a bomber in a heavy jacket walks for five people at the fountain. A round in the vest sets it off.
void bomber(Cast& cast) {
    // They stand on the flagstones beside the fountain and beyond it, clear of its basin and of the roofs before it.
    const Ground fountain = lay(cast, 22);
    const Ground ground{{fountain.towardNest(-3.5f, -6.5f), fountain.place.heading}, fountain.nest};
    Object& mission = cast.mission();
    const struct {
        PersonLook look;
        const char* name;
        Vec2 spot;
        float heading;
    } crowd[] = {
        {woman().dress(rgb(0xd98a3a)).holding(Prop::Bag), "Mother", {-1.2f, 0}, 90},
        {man().suit(charcoal).holding(Prop::Briefcase), "Clerk", {1.2f, 0.2f}, -90},
        {man().tshirt(sky).shorts(sand).hat(palette::red), "Boy", {0, 1.3f}, 180},
        {woman().coat(teal).hairStyle(Hair::Bun, silver), "Grandmother", {0.2f, -1.2f}, 0},
        {man().hoodie(plum).jeans(), "Student", {2.2f, 1.6f}, -120},
    };
    level_12& plot = cast.volume("Crowd", ground.at(0, 0.2f), {8, 3, 8}).add<level_12>();
    for (const auto& one : crowd) {
        stage::Actor person = cast.person(one.look, one.name, ground.spot(one.spot.x, one.spot.y, one.heading));
        plot.civil.push_back(person.object());
        plot.civil_ragdols.push_back(stage::deadBodyOf(one.look, one.name));
    }
    const PersonLook vest = man().jacket(olive, tan).wearingBombVest().trousers(charcoal).beard().beanie(ink);
    // He comes across the open far side of the square, facing the nest, in sight all the way.
    const Vec3 from = ground.towardNest(-11.5f, 3);
    stage::Actor walker = cast.person(vest, "Bomber", {from, towards(from, ground.place.position)});
    walker.walks({ground.towardNest(-5.5f, 2), ground.towardNest(-3.2f, 1.5f)}, 1.1f);
    // At the edge of the square he stands and gathers his nerve: the still moment for a shot at the head.
    Pauses& nerve = walker.object().add<Pauses>();
    nerve.mover = walker.path().get<PathMover>();
    nerve.moving = "Walk";
    nerve.once = 0.5s;
    nerve.hold = 12s;
    cast.carries(walker.object(), "civil_enemy");
    plot.civil_enemy = walker.object();
    plot.civil_enemy_ragdoll = stage::deadBodyOf(vest, "Bomber");
    plot.gun = extras::prop(walker.object(), Prop::Phone, {0.25f, 1.9f, 0.2f}, 0, "Trigger In Hand");
    Object& blast = mission.addChild("Blast", ground.at(1.5f, -1) + Vec3{0, 0.5f, 0});
    effects::explosion().build(blast);
    plot.Explosion = blast;
    Object& bang = mission.addChild("Bang", blast.position());
    AudioSource& sound = bang.add<AudioSource>();
    sound.clip = sounds::explosion();
    sound.playOnEnable = true;
    plot.Explosion_2 = bang;

    // His vest and his head decide at once; the rest of him falls as anyone does.
    Object& body = *walker.object().descendantNamed("Body Zone");
    body.get<CapsuleCollider>().setEnabled(false);
    Object& bomb = body.parent()->addChild("Vest Zone", body.localPosition());
    bomb.add<CapsuleCollider>(0.28f, 0.9f);
    bomb.add<level_12_failed>().RootObject = walker.object();
    Object& head = *walker.object().descendantNamed("Head Zone");
    head.get<SphereCollider>().setEnabled(false);
    Object& skull = head.parent()->addChild("Bomber Head Zone", head.localPosition());
    skull.add<SphereCollider>(0.15f);
    skull.add<level_12_failed1>().RootObject = walker.object();
}

// 13: a man holds a woman on her knees at gunpoint in Mill Lane. Once he is hit, she runs.
void hostage(Cast& cast) {
    const Ground ground = lay(cast, 31);
    cast.goal("Goal", ground.street(-30));
    stage::Actor held =
        cast.person(woman().coat(rgb(0xc85a7a)).hairStyle(Hair::Long, rgb(0x3a2a1a)), "Hostage", ground.spot(0, 0, 0));
    stage::Actor taker =
        cast.person(man().jacket(ink).mask().holding(Prop::Pistol), "Hostage Taker", ground.spot(0.2f, -1.1f, 0));
    cast.flees(held.object());
    HeldUntilCue& cue = held.object().add<HeldUntilCue>();
    cue.cueBool = "hostage_run";
    cue.drops = "victim";
    level_13& scene = cast.mission().addChild("Hold Up").add<level_13>();
    scene.male = taker.object();
    scene.female2 = animatorOf(held);
    level_13_failed& watch = cast.mission().addChild("Watcher").add<level_13_failed>();
    watch.civil = held.object();
    watch.villian = taker.object();
    cast.stage().vehicle(Vehicle::Sedan, rgb(0x5a6a7a), ground.spot(2.8f, 4, 0), "Getaway Car");
}

// 14: a robber carries three sacks from the bank to his van at the kerb, then drives off down the avenue.
void bankRobber(Cast& cast) {
    const Ground ground = lay(cast, 13);
    Object& mission = cast.mission();
    const Vec3 door = ground.at(0, -0.4f);
    const Vec3 kerb = ground.street(-11) + Vec3{-1.6f, 0, 0};
    Object& van = cast.stage().vehicle(Vehicle::Van, rgb(0x2a2f38), {kerb + Vec3{-2.2f, 0, 0}, 180}, "Robbers' Van");
    missions::extra::streetLight(mission, kerb + Vec3{0.6f, 0, 2});  // the kerb's lamp, over the van's back doors
    cast.carries(van, "car", {2, 1.6f, 4.6f});

    const PersonLook robberLook = man().jacket(rgb(0x30343c)).mask().jeans(ink);
    stage::Actor robber = cast.person(robberLook, "Robber", {door, 180});
    robber.walks({door, kerb}, 1.8f, "Walk", PathMover::Ends::PingPong);  // a heavy sack at a jog
    // He stops at the door and at the van, to take up a sack and to heave it in.
    Pauses& handling = robber.object().add<Pauses>();
    handling.mover = robber.path().get<PathMover>();
    handling.moving = "box_jog";
    handling.atEnds = true;
    handling.hold = 2.5s;
    cast.carries(robber.object(), "bank");
    Object& carried = extras::prop(robber.object(), Prop::CashBag, {0, 1.0f, 0.38f}, 0, "Sack Carried");
    Object& driver = cast.person(robberLook, "Robber At The Wheel", {van.position(), 180}, "Sit").object();
    driver.setParent(&van);
    driver.setLocalPosition({-0.45f, 0.1f, 0.9f});
    driver.setActive(false);

    level_14_1& pickUp = cast.volume("Bank Door", door + Vec3{0, 1, 0}, {2.4f, 2, 2.4f}).add<level_14_1>();
    level_14& dropEnd = cast.volume("Van Side", kerb + Vec3{0, 1, 0}, {2.4f, 2, 2.4f}).add<level_14>();
    pickUp.Civilian = robber.object();
    pickUp.Sack = carried;
    pickUp.anim = animatorOf(robber);
    dropEnd.anim = animatorOf(robber);
    dropEnd.Civilian = robber.object();
    dropEnd.Sack = carried;
    dropEnd.car_civilian = driver;
    dropEnd.car = van;
    for (int i = 0; i < 3; ++i) {
        const float step = 0.5f * static_cast<float>(i);
        pickUp.Sacks.push_back(extras::prop(mission, Prop::CashBag, ground.at(-1 - step, 0.6f),
                                            30.0f * static_cast<float>(i), "Sack Waiting"));
        Object& loaded = extras::prop(mission, Prop::CashBag, kerb + Vec3{-0.4f, 0, 2.8f + step}, 0, "Sack Loaded");
        loaded.setActive(false);
        dropEnd.sacks.push_back(loaded);
    }
    for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        const Ref<Object> found = van.descendantNamed(wheel);
        Ref<Object>& slot =
            wheel[5] == 'F' ? (wheel[6] == 'L' ? dropEnd.FL : dropEnd.FR) : (wheel[6] == 'L' ? dropEnd.RL : dropEnd.RR);
        if (found) slot = *found;
    }

    // Those waiting at the cash machine.
    stage::Actor r = cast.person(red, "Red", ground.spot(-2.5f, 0.8f, 0), "Nervous");
    stage::Actor g = cast.person(green, "Green", ground.spot(-3.4f, 1.2f, 0), "talk");
    stage::Actor b = cast.person(blue, "Blue", ground.spot(-4.3f, 1.0f, 0), "cell_talk");
    level_14_failed& watch =
        cast.volume("Avenue South", ground.street(-45) + Vec3{-4, 1, 0}, {8, 3, 4}).add<level_14_failed>();
    watch.civil_red = r.object();
    watch.civil_green = g.object();
    watch.civil_blue = b.object();
    watch.thief = robber.object();
}

// 15: a man kneels and prays; the one behind him holds a pistol to his head.
void kneelingVictim(Cast& cast) {
    const Ground ground = lay(cast, 6);
    stage::Actor victim = cast.person(man().shirt(cream).trousers(brown).bald(), "Victim", ground.spot(0, 0, 0));
    stage::Actor gunman = cast.person(man().coat(rgb(0x2a3a2a)).sunglasses().holding(Prop::Pistol), "Executioner",
                                      ground.spot(0, -1.3f, 0));
    level_15& scene = cast.mission().addChild("Execution").add<level_15>();
    scene.animvictim = animatorOf(victim);
    scene.animvillian = animatorOf(gunman);
    level_15_failed& watch = cast.mission().addChild("Watcher").add<level_15_failed>();
    watch.civil_victim = victim.object();
    watch.civil_perpetrator = gunman.object();
    cast.stage().vehicle(Vehicle::Sedan, ink, ground.spot(3, 2, 180), "Dark Car");
}

// 16: a police checkpoint on Cross Street, its striped sign turning; the driver in grey carries for the gang.
void checkpoint(Cast& cast) {
    const Ground ground = lay(cast, 16);
    Object& mission = cast.mission();
    stage::Actor officer = cast.person(man().police(), "Officer", ground.spot(-1.6f, 0.6f, 90), "talk");
    stage::Actor driver =
        cast.person(man().coat(grey).fedora(graphite).moustache(), "Driver", ground.spot(-0.4f, 0.6f, -90), "Nervous");
    cast.stage().vehicle(Vehicle::Sedan, rgb(0x8a2a2a), ground.spot(0.8f, 0.6f, 0), "Stopped Car");
    cast.stage().vehicle(Vehicle::PoliceCar, white, ground.spot(-1, 9, 180), "Patrol Car");
    Object& post = box(mission, "Sign Post", ground.at(-2.6f, -2) + Vec3{0, 1.1f, 0}, {0.1f, 2.2f, 0.1f}, graphite);
    post.rotate({0, ground.place.heading, 0});
    MeshBuilder disc;
    for (int i = 0; i < 8; ++i) {
        const float a0 = glm::radians(45.0f * static_cast<float>(i));
        const float a1 = glm::radians(45.0f * static_cast<float>(i + 1));
        disc.triangle({}, {0.55f * std::cos(a0), 0.55f * std::sin(a0), 0},
                      {0.55f * std::cos(a1), 0.55f * std::sin(a1), 0}, Paint{i % 2 == 0 ? rgb(0xd83a2a) : white});
        disc.triangle({}, {0.55f * std::cos(a1), 0.55f * std::sin(a1), 0},
                      {0.55f * std::cos(a0), 0.55f * std::sin(a0), 0}, Paint{i % 2 == 0 ? rgb(0xd83a2a) : white});
    }
    Object& sign = model(mission, "Checkpoint Sign", post.position() + Vec3{0, 1.4f, 0},
                         towards(post.position(), ground.nest.position), disc);
    sign.add<checkpoint_rotation>();
    level_13_failed& watch = mission.addChild("Watcher").add<level_13_failed>();
    watch.civil = officer.object();
    watch.villian = driver.object();
}

// 17: a gangster steps out of his car at North Street with his minder at his shoulder.
void minder(Cast& cast) {
    const Ground ground = lay(cast, 21);
    cast.stage().vehicle(Vehicle::Limousine, ink, ground.spot(0, 0, 0), "Limousine");
    stage::Actor boss =
        cast.person(man().suit(rgb(0xe8e0d0), wine).fedora(white), "Gangster", ground.spot(1.8f, -1, 0));
    stage::Actor guard = cast.person(man().suit(ink).sunglasses().bald(), "Minder", ground.spot(2.6f, -1.8f, 0));
    boss.walks({ground.at(3.2f, 0), ground.at(3.2f, 16)}, 0.9f);
    guard.walks({ground.at(4.0f, -1), ground.at(4.0f, 15)}, 0.9f);
    level_17& watch = cast.mission().addChild("Watcher").add<level_17>();
    watch.civil_gangster = boss.object();
    watch.civil_security = guard.object();
}

// 19: at the cafe, the man in the cap takes the beggar's cup.
void spareChange(Cast& cast) { capAndBeggar(cast, 14); }

// 20: three plotters walk off together for the corner; if one of them gets there, they are gone.
void walkout(Cast& cast) {
    constexpr int carPark = 20;
    const Ground ground = lay(cast, carPark);
    // Away from the nest across the open lot, to the corner at its far end.
    const Vec3 corner = ground.towardNest(-40, 0);
    const Vec3 along = glm::normalize(corner - ground.place.position);
    const Vec3 across{along.z, 0, -along.x};
    const PersonLook looks[] = {man().suit(navy).fedora(), man().coat(brown).beard(),
                                man().jacket(olive).hat(Hat::Cap, ink)};
    const char* names[] = {"Red", "Blue", "Green"};
    Object* plotters[3];
    // Abreast, so that none walks in another's shadow; they have a last word before they go.
    for (int i = 0; i < 3; ++i) {
        const Vec3 beside = across * (1.3f * static_cast<float>(i - 1));
        const Vec3 from = ground.place.position + beside;
        stage::Actor one = cast.person(looks[i], names[i], {from, towards(from, corner)});
        one.walks({corner + beside}, 0.9f);
        cast.carries(one.object(), "civil_enemy");
        Pauses& lastWord = one.object().add<Pauses>();
        lastWord.mover = one.path().get<PathMover>();
        lastWord.moving = "Walk";
        lastWord.once = 0.2s;
        lastWord.hold = 12s;
        plotters[i] = &one.object();
    }
    level_20_failed& watch = cast.volume("Corner", corner, {8, 3, 3}).add<level_20_failed>();
    watch.civil_red = *plotters[0];
    watch.civil_blue = *plotters[1];
    watch.civil_green = *plotters[2];
}

// 21: a pickpocket brushes past a man at the cafe and walks on for the corner.
void pickpocket(Cast& cast) {
    constexpr int cafeFromTheHotel = 14;
    const Ground ground = lay(cast, cafeFromTheHotel);
    // The table between two of the avenue's trees, which the hotel sees past; the thief loiters a step away, then
    // brushes by on the kerb side and walks off south for the corner.
    const Vec3 table = ground.street(-6);
    const Vec3 kerbSide{0.8f, 0, 0};
    stage::Actor mark =
        cast.person(man().suit(rgb(0x6a5a4a)).glasses(), "Mark", {table, ground.place.heading}, "cell_talk");
    const Vec3 loiter = ground.street(-2.5f) + kerbSide;
    stage::Actor thief = cast.person(man().hoodie(rgb(0x3a5a3a)).hat(Hat::Cap, charcoal), "Pickpocket",
                                     {loiter, towards(loiter, table)});
    thief.walks({table + kerbSide, ground.street(-28)}, 1.2f);
    Pauses& loitering = thief.object().add<Pauses>();
    loitering.mover = thief.path().get<PathMover>();
    loitering.moving = "Walk";
    loitering.once = 0.2s;
    loitering.hold = 5s;
    cast.carries(thief.object(), "civil_enemy");
    level_21_fail& watch = cast.volume("Corner", ground.street(-28), {4, 3, 4}).add<level_21_fail>();
    watch.looch = thief.object();
    watch.civil_man = mark.object();
    cast.person(woman().dress(rose), "Waitress", {table + Vec3{-1.2f, 0, 1.6f}, ground.place.heading - 90}, "talk");
}

// 22: three at the dress shop window; a round that goes past sends all three running.
void windowShopping(Cast& cast) {
    const Ground ground = lay(cast, 15);
    auto [r, b, g] = talkers(cast, ground, "talk");
    const Escape route = escapeRoute(cast, ground, 28);
    runsOnCue(cast, b.object(), "Turn Run");
    runsOnCue(cast, g.object(), "Turn Run");
    runsOnCue(cast, r.object(), "Turn Run", true);
    cast.carries(r.object(), "civil_enemy");
    level_1_failed& watch = route.zone->add<level_1_failed>();
    watch.civil_red = r.object();
    watch.civil_blue = b.object();
    watch.civil_green = g.object();
    bullet_trigger_level_22& scatter =
        cast.volume("Scatter", ground.at(0, 0.3f), {9, 4, 9}).add<bullet_trigger_level_22>();
    scatter.anim1 = animatorOf(r);
    scatter.anim2 = animatorOf(b);
    scatter.anim3 = animatorOf(g);
}

}  // namespace

std::span<const Mission> missions() {
    static const Mission table[] = {
        {"Loose Talk", "Three at the bus stop. Take the one in red before they scatter.", &talkersScatter},
        {"Window Dressing", "The courier in green. A missed shot sends them all running.", &postersAndCourier},
        {"Small Change", "Drop the man in the cap. The beggar is not your business.", &openingShot},
        {"The Draw", "A gunman is on his way to them. Stop him before he draws.", &drawnGun},
        {"Handover", "Let the case change hands, then take the buyer.", &handshake},
        {"Blue on Blue", "Two groups; the two in blue are the pair. No one else.", &twoGroups},
        {"The Caller", "One man on the phone. One shot.", &lone},
        {"Lift Off", "He leaves by helicopter. Take him on the pad.", &helipad},
        {"Hot Yard", "Two guards shoot back. Take them both before the prisoner walks.", &soldiers},
        {"Dust", "The old depot comes down today. The man who wired it is watching.", &demolition},
        {"The Climb", "He goes up the rope to the cradle. Only once he is on it is he ours.", &ropeClimb},
        {"Dead Man's Vest", "A bomber walks for the crowd. The head, never the vest.", &bomber},
        {"Kneel", "He holds her at gunpoint. Hit him, and she runs free.", &hostage},
        {"Three Sacks", "The robber loads his van. He must not drive away.", &bankRobber},
        {"Last Prayer", "The man with the pistol, before he fires.", &kneelingVictim},
        {"Checkpoint", "The driver in grey is carrying for the gang. Spare the officer.", &checkpoint},
        {"Minder", "The gangster steps out with his minder. The minder lives.", &minder},
        {"Two for the Sky", "The broker and the banker board together. Both, before it lifts.", &twoForTheSky},
        {"Spare Change", "The man in the cap robs the beggar at the cafe. Only him.", &spareChange},
        {"Walkout", "Three plotters leave the meeting. None of them reaches the corner.", &walkout},
        {"Light Fingers", "A pickpocket works the cafe. Take him, not the man he robs.", &pickpocket},
        {"Window Shopping", "The one in red, at the dress shop. The others will run.", &windowShopping},
    };
    return table;
}

}  // namespace vx::second
