// Mission 26: two dealers in rare animal skins meet by the park bench, talk, and walk off together. The one who waits
// cannot be told from a stroller until the other reaches him; a kill makes the survivor nervous, and then he runs.
#include "content/scenes/missions/late_cast.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/survivors/meeting.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission26(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[25];
    const Vec3 bench = staging.place.position;
    const auto at = [bench](float east, float north) { return bench + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, bench);

    stage::Actor waiting =
        stage.criminal(man().jacket(olive, cream).jeans().hairStyle(Hair::Curly, rgb(0x1e1a16)).beard(), "Buyer")
            .at(at(0, -1), 0)
            .escapesBy({at(1, -6), at(9, -9), at(15, -16), at(27, -21), at(40, -22)}, 1.3f);
    stage::Actor coming = stage
                              .criminal(man()
                                            .coat(rgb(0x6a4a32))
                                            .trousers(charcoal)
                                            .fedora(rgb(0x2a2420))
                                            .sunglasses()
                                            .holding(Prop::Briefcase),
                                        "Seller")
                              .at(at(3, 16), 190)
                              .escapesBy({at(2.2f, 6), at(1.7f, -0.3f), at(3, -7), at(10, -10), at(16, -16.5f),
                                          at(28, -21.5f), at(41, -22.5f)},
                                         1.3f)
                              .doing("Walk");
    // The seller comes down past the bench's east end and stops beside the buyer, behind its back. Neither counts as
    // a mark until they meet: the buyer has no body to hit, the seller no criminal's tag.
    extra::wholeBody(waiting, tags::criminalBody, false);
    extra::wholeBody(coming, "");
    extra::triggerBox(stage.mission(), objects::stopCube, at(1.7f, -0.8f), {1.0f, 2, 1.0f});

    Level26Work& meeting = stage.mission().add<Level26Work>();
    meeting.RealTarget1 = waiting.object();
    meeting.RealTarget2 = coming.object();
    meeting.PathForRealTarget1 = waiting.path();
    meeting.PathForRealTarget2 = coming.path();
    meeting.StartTimeToWalk = 1;
    // They walk off together at a stroll, and run when one of them falls; around the fountain either way.
    for (const stage::Actor* one : {&waiting, &coming}) one->path().add<extra::PaceByPose>().walker = one->object();
    StopManForLevel26& stop = coming.object().add<StopManForLevel26>();
    stop.PathForRealTarget2 = coming.path();
    stop.RealTarget1 = waiting.object();

    stage.bystander(woman().tshirt(rose).shorts(navy).hairStyle(Hair::Ponytail, rgb(0x8a5a2a)), "Jogger")
        .at(at(14, -36), 0)
        .walks({at(14, 6), at(24, 6)}, 3.2f, "Run");
    stage.bystander(man().coat(grey).fedora(charcoal).moustache().skinTone(3).holding(Prop::Umbrella), "Old Man")
        .at(at(0.5f, 1.2f), 0)  // on the east end of the bench behind the place, which faces north
        .doing("Sit");
    stage.bystander(woman().dress(teal).holding(Prop::Bag), "Mother")
        .at(at(12, 7), 180)
        .walks({at(12, -4), at(12, -32)}, 1.1f);
    stage.vehicle(Vehicle::Van, rgb(0x5a7a5a), {at(-12, 6), 0}, "Parked Van");
    extras::standAtPathEnds(stage);
}

}  // namespace vx::missions
