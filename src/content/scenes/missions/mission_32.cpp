// Mission 32: on a foggy night in Mill Lane a man with a handgun holds three people against a shop's shutter. He is
// the only one armed; the hostages run once he falls.
#include "content/scenes/missions/late_cast.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission32(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[31];
    const Vec3 lane = staging.place.position;
    // Three metres up the lane from its middle, clear of the corner that the balcony sees them past.
    const auto at = [lane](float east, float north) { return lane + Vec3{east, 0, north + 3}; };
    stage.seenFrom(staging.nest, at(0, 0));
    extra::streetLight(stage.mission(), at(0, 0));

    stage.target(man().jacket(rgb(0x7a3a22), ink).jeans(ink).beanie(ink).stubble().holding(Prop::Pistol), "Real Target")
        .at(at(0.4f, -2.2f), 10)
        .doing("Weapon Ready")
        .escapesBy({at(2, -10), at(3, -30), at(3, -60)}, 4.5f);
    stage
        .bystander(woman().coat(rgb(0xc8b070)).hairStyle(Hair::Long, rgb(0xd0b070)).holding(Prop::Bag), "Hostage Woman")
        .at(at(-0.6f, 0.3f), 170)
        .doing("Hands Up")
        .escapesBy({at(-1.5f, 8), at(-2, 30)});
    stage.bystander(man().shirt(paper).trousers(navy).glasses().skinTone(2), "Hostage Clerk")
        .at(at(0.7f, 0.5f), 190)
        .doing("Hands Up")
        .escapesBy({at(1.5f, 9), at(2.5f, 32)});
    stage
        .bystander(man().hoodie(rgb(0x3a6a3a)).jeans().hairStyle(Hair::Curly, rgb(0x1a1410)).skinTone(4), "Hostage Boy")
        .at(at(1.8f, 0.1f), 200)
        .doing("Pray")
        .escapesBy({at(5, 4), at(6, 20)});
    stage.vehicle(Vehicle::Sedan, rgb(0x4a4a5a), {at(-3.4f, -8), 0}, "Parked Car");
    stage.vehicle(Vehicle::Van, rgb(0x8a6a4a), {at(3.6f, 10), 180}, "Delivery Van");
}

}  // namespace vx::missions
