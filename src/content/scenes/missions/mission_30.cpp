// Mission 30: ten inmates mass in the prison yard to break out. The first kill sends them for the wall in three
// waves, five seconds apart; none of them may reach it alive.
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

    // Each runs from where he stands to a gap at the foot of the wall, north-west of the yard.
    const auto breakout = [&](float east, float north) {
        return std::vector<Vec3>{at(east * 0.5f - 4, north * 0.5f - 4), at(-9 + east * 0.2f, -9), at(-16, -12)};
    };
    struct Inmate {
        const char* name;
        float east, north, heading;
        Color skin;
        Hair hair;
    };
    // Wave one are 0 to 3 (3 already pacing), wave two 4 to 6, wave three 7 to 9.
    static constexpr Inmate inmates[] = {
        {"WhiteAssasin1", 0, 0, 200, skinTones[0], Hair::Short},
        {"BlackAssasin1", 1.5f, 0.8f, 240, skinTones[4], Hair::Bald},
        {"WhiteAssasin2", -1.2f, 1.2f, 150, skinTones[1], Hair::Curly},
        {"BlackAssasin2", 4, -3, 90, skinTones[5], Hair::Short},
        {"WhiteAssasin3", 6, 4, 220, skinTones[2], Hair::Side},
        {"BlackAssasin3", 7.2f, 3, 280, skinTones[4], Hair::Bald},
        {"BlackAssasin4", 5.5f, 5.6f, 170, skinTones[5], Hair::Curly},
        {"WhiteAssasin4", -3, 7, 120, skinTones[0], Hair::Side},
        {"WhiteAssasin5", -4.6f, 6, 60, skinTones[1], Hair::Short},
        {"BlackAssasin5", -2.4f, 8.4f, 200, skinTones[3], Hair::Bald},
    };
    std::vector<Object*> people;
    for (const Inmate& inmate : inmates) {
        stage::Actor actor = stage.criminal(man().prisoner().skinColor(inmate.skin).hairStyle(inmate.hair), inmate.name)
                                 .at(at(inmate.east, inmate.north), inmate.heading)
                                 .escapesBy(breakout(inmate.east, inmate.north), 4.2f);
        people.push_back(&actor.object());
        if (actor.index() % 3 == 1) actor.doing("Talking");
    }
    // The fourth of the first wave already paces up and down the yard.
    stage.characters().child(3).get<Animator>().setBool("Walk", true);
    stage.paths().child(3).get<SplinePath>().points = {at(4, -3), at(4, 3), at(2, 5)};
    PathMover& pacing = stage.paths().child(3).get<PathMover>();
    pacing.speed = 1.2f;
    pacing.ends = PathMover::Ends::PingPong;
    stage.paths().child(3).setActive(true);

    Level30Work& breakoutWork = stage.mission().add<Level30Work>();
    breakoutWork.WhiteAssasin3 = *people[4];
    breakoutWork.BlackAssasin3 = *people[5];
    breakoutWork.BlackAssasin4 = *people[6];
    breakoutWork.WhiteAssasin4 = *people[7];
    breakoutWork.WhiteAssasin5 = *people[8];
    breakoutWork.BlackAssasin5 = *people[9];

    // Two guards at the gate, who must not be hit.
    stage.bystander(man().guard().hat(Hat::PoliceCap, rgb(0x34382e)).moustache(), "Guard")
        .at(at(10, -6), -60)
        .doing("Weapon Ready");
    stage.bystander(man().guard().hat(Hat::PoliceCap, rgb(0x34382e)).skinTone(3), "Second Guard")
        .at(at(11.5f, -4.5f), -80)
        .doing("Talking");
    stage.vehicle(Vehicle::Van, paper, {at(14, -12), 0}, "Prison Van");
}

}  // namespace vx::missions
