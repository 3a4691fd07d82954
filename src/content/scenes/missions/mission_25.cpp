// Mission 25: in the quiet street of flats a blackmailer in a camel jacket takes his envelope from a frightened
// woman, his bodyguard in black at his shoulder. Kill both before the minute is out; when one falls the other turns
// nervous and the street runs.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/survivors/first_kill_reaction.h"
#include "missions/watchers/countdowns.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission25(stage::Stage& stage) {
    // The street's east pavement, the flats behind to the east; the library looks down from the north-west.
    const Vec3 flats = city::places::westEnd.position;
    const auto at = [flats](float east, float north) { return flats + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::library, flats);

    // He strolls off with the envelope at his ease; the bodyguard keeps beside him.
    stage::Actor blackmailer =
        stage.criminal(man().jacket(tan, paper).trousers(brown).fedora(rgb(0x5a3a22)).moustache(), "Man With Jacket");
    blackmailer.at(at(0.2f, 0.8f), 180).walks(around(flats, {{0.4f, -8}, {0.4f, -40}}), 1.0f);
    stage::Actor guard = stage.criminal(man().suit(ink, ink).bald().sunglasses().skinTone(4), "Body Guard");
    guard.at(at(-0.8f, 1.6f), 180).walks(around(flats, {{-0.7f, -7}, {-0.7f, -39}}), 1.0f);
    stage.bystander(woman().coat(rgb(0xb8463c)).hairStyle(Hair::Long, rgb(0x5a3a22)).holding(Prop::Bag), "Victim")
        .at(at(0.6f, 2.6f), 0)
        .doing("Nervous")
        .escapesBy(around(flats, {{0.8f, 10}, {0.8f, 60}}));
    stage.bystander(man().tshirt(leaf).jeans().hat(navy), "Neighbour")
        .at(at(1.5f, -14), -90)
        .doing("cell_talk")
        .escapesBy(around(flats, {{-1, -18}, {-1, -50}}));
    stage.bystander(woman().dress(sky).hairStyle(Hair::Bun, silver), "Old Lady")
        .at(at(-8, 24), 180)
        .walks(around(flats, {{-8, -30}}), 1.0f);

    stage.vehicle(Vehicle::Sedan, rgb(0x2f4f6f), {at(-3, -5), 180}, "Parked Car");
    stage.vehicle(Vehicle::Van, rgb(0xd8d4cc), {at(-3, 12), 180}, "Parked Van");
    extras::traffic(stage, city::routes::trafficLoop, 2);

    // The bullet camera finds the last of them where the shot found him, not a few steps on.
    stage.mission().add<extras::HoldPathsForBullet>();
    Level25Work& pair = stage.mission().add<Level25Work>();
    pair.BodyGuard = guard.object();
    pair.ManWithJacket = blackmailer.object();
    LevelTimer& clock = stage.mission().add<LevelTimer>();
    clock.time = 60;
    clock.TimeFlag = true;
}

}  // namespace vx::missions
