// Mission 28: two gangsters hold a policeman on his knees in Mill Lane while his partners keep behind their car. He
// has half a minute; the first kill turns the other gangster's rifle on the player.
#include "content/scenes/missions/late_cast.h"
#include "missions/gunfights/level28_work.h"
#include "services/names/tags.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission28(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[27];
    const Vec3 lane = staging.place.position;
    const auto at = [lane](float east, float north) { return lane + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, lane);
    Object& mark = extra::playerMark(stage, staging.nest.position, tags::playerCube);

    stage::Actor white =
        stage.criminal(man().tshirt(paper).jeans().hairStyle(Hair::Short, rgb(0xc8a060)).holding(Prop::Rifle), "White")
            .at(at(-1.2f, 1.5f), 160)
            .doing("WeaponReady");
    stage::Actor black =
        stage.criminal(man().hoodie(ink).trousers(charcoal).mask(charcoal).skinTone(4).holding(Prop::Rifle), "Black")
            .at(at(1.3f, 1.4f), 200)
            .doing("WeaponReady");
    stage::Actor policeman = stage.bystander(man().police().moustache(), "Policeman").at(at(0, -0.2f), 0).doing("pray");

    // His partners, pinned down behind their car further up the lane.
    stage.vehicle(Vehicle::PoliceCar, paper, {at(2.5f, 18), 200}, "Police Car");
    stage.bystander(man().police().skinTone(2).holding(Prop::Pistol), "Partner")
        .at(at(0.2f, 16.5f), 180)
        .doing("WeaponReady");
    stage.bystander(woman().police().hairStyle(Hair::Bun, rgb(0x2a1a10)).holding(Prop::Pistol), "Sergeant")
        .at(at(4.8f, 16.8f), 190)
        .doing("WeaponReady");
    stage.vehicle(Vehicle::Sedan, rgb(0x7a2a2a), {at(-2.6f, -7), 10}, "Gangsters' Car");

    Level28Work& fight = stage.mission().add<Level28Work>();
    fight.White = white.object();
    fight.Black = black.object();
    fight.PlayerCube = mark;
    fight.Policeman = policeman.object();
    fight.PoliceManDeadTime = 30;
}

}  // namespace vx::missions
