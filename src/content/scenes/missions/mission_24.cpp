// Mission 24: four gangsters hold the corner of the avenue: the leader in a cap, and three in green, grey and red.
// The first kill makes them jumpy, and soon after three of them break away up the avenue, two ducking low; only the
// leader stays. All four before they are gone.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/survivors/first_kill_reaction.h"
#include "missions/watchers/lost_target.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission24(stage::Stage& stage) {
    // The avenue's east pavement, a few metres up from the crossing: the office balcony looks up the avenue from far to
    // the south, over the crown of the tree before the crossing and short of the next one.
    const Vec3 corner = Vec3{8, 0, city::places::crossroads.position.z + 10};
    const auto at = [corner](float east, float north) { return corner + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::officeBalcony, corner);

    stage::Actor cap = stage.criminal(man().jacket(ink, red).jeans(ink).hat(rgb(0xc23b32)).sunglasses().beard(), "Cap");
    cap.at(at(0.4f, 0.5f), -150).doing("Talking").escapesBy(around(corner, {{0.4f, 0.5f}, {0.4f, 1.5f}}));
    stage::Actor green = stage.criminal(man().hoodie(forest).jeans().beanie(ink).skinTone(4), "Green");
    green.at(at(-0.7f, -0.9f), 30).doing("Talking").escapesBy(around(corner, {{1.5f, 3.5f}, {1.6f, 10.5f}}));
    stage::Actor grey = stage.criminal(man().tshirt(palette::grey).jeans(ink).bald().stubble(), "Grey");
    grey.at(at(0.9f, -1.0f), -20).doing("Talking").escapesBy(around(corner, {{-0.8f, -4.5f}, {-1, -14.5f}}), 1.2f);
    stage::Actor red =
        stage.criminal(man().jacket(rgb(0xa8322a), palette::ink).jeans().hairStyle(Hair::Curly, ink), "Red");
    red.at(at(-0.6f, 2.4f), 160).doing("Talking").escapesBy(around(corner, {{-0.6f, 2.5f}, {-0.8f, 9.5f}}), 1.2f);

    // The street about them gives them room: a woman hurries by across the avenue, a man waits to cross at the
    // crossing, a girl walks off along Cross Street, a courier rides past.
    stage.bystander(woman().coat(rgb(0x4a6a8a)).holding(Prop::Bag), "Hurrying Woman")
        .at(at(-16.5f, -40), 0)
        .walks(around(corner, {{-16.5f, 50}}), 1.5f);
    stage.bystander(man().suit(navy).holding(Prop::Umbrella), "Waiting Man").at(at(-1, -12), 180).doing("cell_talk");
    stage.bystander(woman().dress(rgb(0xe8792b)).hairStyle(Hair::Ponytail, rgb(0x1a1410)), "Girl")
        .at(at(18.5f, -9), -90)
        .walks(around(corner, {{60.5f, -9}}), 1.3f);
    extras::drivenVehicle(stage, Vehicle::Motorbike, rgb(0x2f4f6f), {{5.25f, 0, -60}, {5.25f, 0, 190}}, 12, "Courier",
                          true);
    extras::traffic(stage, city::routes::trafficLoop, 3);

    Level24Work& gang = stage.mission().add<Level24Work>();
    gang.Cap = cap.object();
    gang.Green = green.object();
    gang.Grey = grey.object();
    gang.Red = red.object();
    gang.PathForCap = cap.path();
    gang.PathForGreen = green.path();
    gang.PathForGrey = grey.path();
    gang.PathForRed = red.path();
    // They hold the corner until one of them falls; the others are gone 70 s after. The mission object stands in for
    // all four.
    Object& getaway = stage.mission().addChild("Getaway");
    Level2FailDueToLostTarget& lost = getaway.add<Level2FailDueToLostTarget>();
    lost.FailureTime = 70;
    lost.Target = stage.mission();
    getaway.setActive(false);
    stage.mission().add<extras::OnFirstKill>().watcher = getaway;
}

}  // namespace vx::missions
