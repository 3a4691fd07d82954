// Mission 37: by night at the crossroads two gangs walk two women along between them, jeering. The first gang is there
// from the start, the second turns the corner twenty seconds later; should a woman fall, her gang stops, unsure.
#include "content/scenes/missions/late_cast.h"
#include "missions/survivors/meeting.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission37(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[36];
    const Vec3 corner = staging.place.position;  // the avenue's east pavement, running north
    const auto at = [corner](float east, float north) { return corner + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, corner + Vec3{0, 0, 8});
    extra::streetLight(stage.mission(), at(0, 4));
    extra::streetLight(stage.mission(), at(-1, 20));
    extra::streetLight(stage.mission(), at(-8, -4));

    // The first gang walks south down the pavement, slowly, round the woman in the yellow coat.
    const auto north = [&](float east, float from) {
        return std::vector<Vec3>{at(east, from - 10), at(east, from - 18)};
    };
    stage::Actor black = stage.criminal(man().jacket(ink).trousers(ink).skinTone(5).beanie(wine), "Black")
                             .at(at(-0.8f, 1.2f), 0)
                             .walks(north(-0.8f, 1.2f), 0.7f);
    stage::Actor glasses =
        stage.criminal(man().shirt(paper).jeans().sunglasses().hairStyle(Hair::Side, rgb(0x2a2018)), "WhiteGlasses")
            .at(at(0.9f, 1.6f), -10)
            .walks(north(0.9f, 1.6f), 0.7f);
    stage::Actor shortSleeves = stage.criminal(man().tshirt(paper).shorts(tan).hat(red), "WhiteShirtShort")
                                    .at(at(0.2f, -0.6f), 10)
                                    .walks(north(0.2f, -0.6f), 0.7f);
    stage::Actor zoriel =
        stage
            .bystander(woman().coat(mustard).hairStyle(Hair::Long, rgb(0x1a1410)).skinTone(3).holding(Prop::Bag),
                       "Zoriel")
            .at(at(0, 0.6f), 0)
            .walks(north(0, 0.6f), 0.7f);
    // The second waits out of sight on Cross Street's north pavement, behind the corner block, then comes round the
    // corner with the woman in the long coat and stops under the lamp there; the trees further up would hide them.
    const auto round = [&](float east, float side) {
        return std::vector<Vec3>{at(east + 1.5f, side), at(east, side + 2), at(east, 5 + side)};
    };
    stage::Actor funky =
        stage.criminal(man().hoodie(rgb(0xa03aa0)).jeans().hairStyle(Hair::Curly, ink).skinTone(4), "FunkyBoy")
            .at(at(22, 0.6f), -90)
            .escapesBy(round(-0.8f, 0.6f), 1.3f);
    stage::Actor blackShort = stage.criminal(man().tshirt(ink).shorts(graphite).bald().skinTone(5), "BlackShirtShort")
                                  .at(at(23.4f, -0.6f), -90)
                                  .escapesBy(round(0.9f, -0.6f), 1.3f);
    stage::Actor beard =
        stage.criminal(man().shirt(cream).trousers(brown).beard().hairStyle(Hair::Short, rgb(0x8a6a4a)), "WhiteBeared")
            .at(at(24.6f, 1.1f), -90)
            .escapesBy(round(0.3f, 1.1f), 1.3f);
    stage::Actor coat =
        stage.bystander(woman().coat(rgb(0x9a3040)).hairStyle(Hair::Bun, rgb(0x5a3a1a)), "FemaleWithCoat")
            .at(at(23, 0), -90)
            .escapesBy(round(0, 0), 1.3f);

    Level37Work& gangs = stage.mission().add<Level37Work>();
    gangs.Black = black.object();
    gangs.WhiteGlasses = glasses.object();
    gangs.WhiteShirtShort = shortSleeves.object();
    gangs.Zoriel = zoriel.object();
    gangs.PathForBlack = black.path();
    gangs.PathForWhiteGlasses = glasses.path();
    gangs.PathForWhiteShirtShort = shortSleeves.path();
    gangs.PathForZoriel = zoriel.path();
    gangs.FunkyBoy = funky.object();
    gangs.BlackShirtShort = blackShort.object();
    gangs.WhiteBeared = beard.object();
    gangs.FemaleWithCoat = coat.object();
    gangs.PathForFunkyBoy = funky.path();
    gangs.PathForBlackShirtShort = blackShort.path();
    gangs.PathForWhiteBeared = beard.path();
    gangs.PathForFemaleWithCoat = coat.path();
    gangs.Flag1 = true;
    gangs.Flag2 = true;

    stage.bystander(man().coat(grey).fedora(charcoal), "Night Walker").at(at(-17, 30), 180).walks({at(-17, -40)}, 1.3f);
    extra::traffic(stage, Vehicle::Taxi, rgb(0xf2c230), city::routes::trafficLoop, 9, 0.35f, "Night Taxi");
    stage.vehicle(Vehicle::Sedan, rgb(0x6a2a2a), {at(-3.2f, 14), 0}, "Gang's Car");  // at the kerb, northbound

    // Each walks while their path is shown; the bullet camera finds each gang where the shot did.
    stage.mission().add<extra::WalksWithPaths>();
    stage.mission().add<extra::HoldsPathsInFlight>();
}

}  // namespace vx::missions
