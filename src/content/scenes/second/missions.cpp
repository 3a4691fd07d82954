// The second campaign's 22 missions: who stands where, who watches them and what sets them running. Mission N
// carries the watcher and script that bear its number; the few with none of their own borrow one.
#include <array>

#include "campaigns/second/evacuation.h"
#include "campaigns/second/scripts.h"
#include "campaigns/second/watchers.h"
#include "content/art/effects/effects.h"
#include "content/art/people/person_animation.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/scene_art.h"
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
#include "platform/scene/routine.h"
#include "services/names/tags.h"

namespace vx::second {
namespace {

using namespace art;
using namespace palette;
using stage::Spot;

/// Where a mission stands and the nest it is seen from: the main campaign's stagings, which are known to be in
/// plain sight, lend their ground.
struct Ground {
    Spot place;
    city::Site nest;
    /// `right` and `ahead` metres from the place, in its own frame, on the ground.
    Vec3 at(float right, float ahead) const { return place.moved({right, 0, ahead}).position; }
    Spot spot(float right, float ahead, float turn) const { return {at(right, ahead), place.heading + turn}; }
};

Ground lay(Cast& cast, int staging) {
    const city::Staging& from = city::missionStagings[staging];
    Ground ground{Spot(from.place), from.nest};
    cast.stage().seenFrom(from.nest, from.place.position);
    cast.walkable(from.place.position, {90, 90});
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
    Escape route;
    route.goal = &cast.goal("Goal", ground.at(-3, -far));
    route.goal1 = &cast.goal("Goal1", ground.at(3, far));
    route.zone = &cast.volume("Escape", ground.at(3, far), {4, 3, 4});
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

// 1: three talk at the bus stop; a shot that misses sends them running.
void talkersScatter(Cast& cast) {
    const Ground ground = lay(cast, 0);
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
    scatter.goal_1_2 = cast.goal("Goal", ground.at(-3, 30));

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
    cast.goal("Goal", ground.at(-2, -12));
    cast.flees(cap.object());
    cast.flees(beggar.object());
    level_3_failed& watch = cast.mission().addChild("Watcher").add<level_3_failed>();
    watch.civil_cap = cap.object();
    watch.civil_beg = beggar.object();
}

void openingShot(Cast& cast) {
    capAndBeggar(cast, 7);
    const Ground ground{Spot(city::missionStagings[7].place), city::missionStagings[7].nest};
    Object& characters = cast.stage().characters();
    Object& lens = cast.mission().addChild("Opening Camera", ground.at(6, -10) + Vec3{0, 3, 0});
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
    cast.goal("Goal", ground.at(-4, -30));
    cast.flees(a.object());
    cast.flees(b.object());
    stage::Actor gunman =
        cast.person(man().hoodie(ink).beanie().holding(Prop::Pistol), "Gunman", ground.spot(0, 24, 180), "Walk");
    cast.goal("Goal1", ground.at(0, -30));
    cast.flees(gunman.object(), 0, true, walkSpeed);
    cast.carries(gunman.object(), "civil_enemy");
    level_4_failed& watch = cast.volume("Watcher", ground.at(0, 2.5f), {6, 3, 3}).add<level_4_failed>();
    watch.civil = {a.object(), b.object()};
    watch.civil_enemy = gunman.object();
    watch.gun = gunman.object().descendantNamed("Pistol") ? *gunman.object().descendantNamed("Pistol")
                                                          : cast.mission().addChild("Gun");
}

// 5: a handshake and a briefcase.
void handshake(Cast& cast) {
    const Ground ground = lay(cast, 5);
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
    exchange.goal = {cast.goal("Goal", ground.at(0, -20)), cast.goal("Goal", ground.at(0, 20))};
    level_5_failed& watch = cast.volume("Watcher", ground.at(0, 0), {2.5f, 3, 2.5f}).add<level_5_failed>();
    watch.civil1 = buyer.object();
    watch.civil2 = courier.object();
}

// 6: two groups of three; the two in blue are the pair.
void twoGroups(Cast& cast) {
    const Ground ground = lay(cast, 8);
    level_6_failed& watch = cast.mission().addChild("Watcher").add<level_6_failed>();
    auto [r, b, g] = talkers(cast, ground);
    const Ground other{ground.place.moved({0, 0, 9}), ground.nest};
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

// 7 and 16: one man, alone; 16 has a turning sign over him.
void lone(Cast& cast, int staging, bool sign) {
    const Ground ground = lay(cast, staging);
    stage::Actor man1 = cast.person(man().suit(rgb(0x5a2a5a)).moustache(), "Target", ground.spot(0, 0, 0), "cell_talk");
    level_7_failed& watch = cast.mission().addChild("Watcher").add<level_7_failed>();
    watch.civil = man1.object();
    cast.person(woman().dress(sand), "Passer-by", ground.spot(2, -20, 0)).walks({ground.at(2, 30)});
    if (sign) {
        Object& marker = cast.stage().vehicle(Vehicle::Motorbike, rgb(0xffb020), ground.spot(2.5f, 1.5f, 0), "Sign");
        marker.add<checkpoint_rotation>();
    }
}

/// A helicopter that lifts off after `wait` seconds and flies into the watcher's volume overhead.
Object& helicopter(Cast& cast, const Ground& ground, float wait) {
    Object& craft = cast.stage().vehicle(Vehicle::Helicopter, rgb(0x303743), ground.spot(10, 4, 0), "Helicopter");
    cast.carries(craft, "helicoptor", {3, 2, 3});
    stage::Actor pilot = cast.stage().cast(man().helmet(), "Pilot", stage::Role::Zoned);
    pilot.object().setActive(false);
    Object& path = pilot.path();
    path.get<PathMover>().mover = craft;
    path.get<SplinePath>().points = {craft.position(), craft.position() + Vec3{0, 0.1f, 0},
                                     craft.position() + Vec3{0, 18, 0}, craft.position() + Vec3{0, 30, 40}};
    path.get<PathMover>().speed = 0.02f / wait * 10;
    path.setActive(true);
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
    const Ground ground = lay(cast, 8);
    stage::Actor s1 =
        cast.person(man().helmet().shirt(olive).holding(Prop::Rifle), "Soldier 1", ground.spot(-2, 0, 180), "Fire");
    stage::Actor s2 =
        cast.person(man().helmet().shirt(olive).holding(Prop::Rifle), "Soldier 2", ground.spot(2, 1, 180), "Fire");
    s1.object().add<SoldierFire>();
    s2.object().add<SoldierFire>().interval = 1.7f;
    stage::Actor prisoner = cast.person(man().tshirt(rgb(0xe08a2a)), "Prisoner", ground.spot(0, -6, 0));
    prisoner.walks({ground.at(0, -40)}, 0.7f);
    cast.carries(prisoner.object(), "Civilian");
    level_9_failed& watch = cast.volume("Gate", ground.at(0, -38), {6, 3, 3}).add<level_9_failed>();
    watch.soldier_1 = s1.object();
    watch.soldier_2 = s2.object();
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
        {"The Caller", "One man on the phone. One shot.", [](Cast& cast) { lone(cast, 11, false); }},
        {"Lift Off", "He leaves by helicopter. Take him on the pad.", &helipad},
        {"Two for the Sky", "The broker and the banker board together. Both, before it lifts.", &twoForTheSky},
        {"Hot Yard", "Two guards shoot back. Take them both before the prisoner walks.", &soldiers},
    };
    return table;
}

}  // namespace vx::second
