// Mission 30: ten inmates mass in the prison yard to break out. The first kill sends them in three waves, five seconds
// apart, for the yard's far corner, where they look for a way over the wall: all ten must fall.
#include "content/scenes/missions/early_cast.h"
#include "content/scenes/missions/late_cast.h"
#include "missions/survivors/first_kill_reaction.h"
#include "platform/animation/animator.h"
#include "platform/animation/spline_path.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission30(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[29];
    const Vec3 yard = staging.place.position;
    const auto at = [yard](float east, float north) { return yard + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, yard);

    // Each runs from where he stands to the far corner of the yard, between the west wall and the cell block, where
    // they mill about looking for a way over. The south wall and the roofs in front of the tower hide the foot of the
    // near walls from the rifle, so the run goes across and away, and ends in sight.
    const auto breakout = [&](float east, float north, float atWall) {
        return std::vector<Vec3>{at(east * 0.5f - 8, north * 0.6f + 2), at(-19.5f, atWall)};
    };
    struct Inmate {
        const char* name;
        float east, north, heading;
        float atWall;  ///< metres north of the yard's middle where his run ends, a pace from the next man's
        Color skin;
        Hair hair;
    };
    // Wave one are 0 to 3 (3 already pacing), wave two 4 to 6, wave three 7 to 9.
    static constexpr Inmate inmates[] = {
        {"WhiteAssasin1", 0, 4, 200, 8, skinTones[0], Hair::Short},
        {"BlackAssasin1", 1.5f, 4.8f, 240, 9, skinTones[4], Hair::Bald},
        {"WhiteAssasin2", -1.2f, 5.2f, 150, 10, skinTones[1], Hair::Curly},
        {"BlackAssasin2", 4, 3, 90, 7, skinTones[5], Hair::Short},
        {"WhiteAssasin3", 6, 8, 220, 12, skinTones[2], Hair::Side},
        {"BlackAssasin3", 7.2f, 7, 280, 11, skinTones[4], Hair::Bald},
        {"BlackAssasin4", 5.5f, 9.6f, 170, 13, skinTones[5], Hair::Curly},
        {"WhiteAssasin4", -3, 11, 120, 15, skinTones[0], Hair::Side},
        {"WhiteAssasin5", -4.6f, 10, 60, 14, skinTones[1], Hair::Short},
        {"BlackAssasin5", -2.4f, 12.4f, 200, 16, skinTones[3], Hair::Bald},
    };
    std::vector<Object*> people;
    for (const Inmate& inmate : inmates) {
        stage::Actor actor = stage.criminal(man().prisoner().skinColor(inmate.skin).hairStyle(inmate.hair), inmate.name)
                                 .at(at(inmate.east, inmate.north), inmate.heading)
                                 .escapesBy(breakout(inmate.east, inmate.north, inmate.atWall), 4.2f);
        people.push_back(&actor.object());
        if (actor.index() % 3 == 1) actor.doing("Talking");
    }
    // The fourth of the first wave already paces up and down the yard.
    stage.characters().child(3).get<Animator>().setBool("Walk", true);
    stage.paths().child(3).get<SplinePath>().points = {at(4, 3), at(3.5f, 12)};
    PathMover& pacing = stage.paths().child(3).get<PathMover>();
    pacing.speed = 1.0f;
    pacing.ends = PathMover::Ends::PingPong;
    stage.paths().child(3).setActive(true);

    Level30Work& breakoutWork = stage.mission().add<Level30Work>();
    breakoutWork.WhiteAssasin3 = *people[4];
    breakoutWork.BlackAssasin3 = *people[5];
    breakoutWork.BlackAssasin4 = *people[6];
    breakoutWork.WhiteAssasin4 = *people[7];
    breakoutWork.WhiteAssasin5 = *people[8];
    breakoutWork.BlackAssasin5 = *people[9];

    // Two guards watching from the yard's east side, who must not be hit.
    stage.bystander(man().guard().hat(Hat::PoliceCap, rgb(0x34382e)).moustache(), "Guard")
        .at(at(10, 3), -60)
        .doing("Weapon Ready");
    stage.bystander(man().guard().hat(Hat::PoliceCap, rgb(0x34382e)).skinTone(3), "Second Guard")
        .at(at(11.5f, 4.5f), -80)
        .doing("Talking");
    stage.vehicle(Vehicle::Van, paper, {at(14, -12), 0}, "Prison Van");

    // At the wall they stand and look for a way over; the bullet camera finds each runner where the shot did.
    settle(stage);
    for (Object* path : stage.paths().children()) path->get<StandsAtPathEnd>().thenDoing = "Nervous";
    stage.mission().add<extra::HoldsPathsInFlight>();
}

}  // namespace vx::missions
