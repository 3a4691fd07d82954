// Mission 14: by night a young man in a pale grey hoodie has his laptop open on the bank's cash machine. Take him
// before the machine gives in; disturb him and he shuts the laptop and runs for it.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/late_cast.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/watchers/lost_target.h"
#include "platform/render/particle_emitter.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission14(stage::Stage& stage) {
    // The machine is in the bank's wall on the avenue's east pavement; north is +Z, the bank lies to the east.
    const Vec3 bank = city::places::bank.position;
    const auto at = [bank](float east, float north) { return bank + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::hotel, bank);

    stage
        .target(man().hoodie(rgb(0xe2e6ea)).jeans(rgb(0x5a6a8a)).glasses().hairStyle(Hair::Curly, rgb(0x2a2018)),
                "Real Target")
        .at(at(0.4f, 0), 90)
        .escapesBy(around(bank, {{-1.2f, -3}, {-1.6f, -30}, {-1.6f, -70}}), 4.5f);
    extras::prop(stage.mission(), Prop::Laptop, at(0.9f, 0) + Vec3{0, 1.12f, 0}, -90, "Laptop");
    // The machine's screen throws a cold light on the man at it, and the kerb's lamp lights him from the street.
    Lamp& screen = stage.mission().addChild("Cash Machine Light", at(0.2f, 1.6f) + Vec3{0, 1.7f, 0}).add<Lamp>();
    screen.colour = rgb(0xcfe0ff);
    screen.radius = 2.2f;
    screen.height = 1.7f;
    extra::streetLight(stage.mission(), at(-3.4f, -1.5f));

    // A couple come home up the pavement, a night-shift worker waits at the kerb with his phone, and a woman walks
    // her shopping past on the far side.
    stage.bystander(woman().coat(rgb(0x8a3a4a)).hairStyle(Hair::Bun, rgb(0x3a2418)), "Late Walker")
        .at(at(-1.0f, -42), 0)
        .walks(around(bank, {{-1.0f, -6}, {-1.0f, 40}}), 1.3f);
    stage.bystander(man().jacket(rgb(0x3c4a3a)).jeans(), "Her Husband")
        .at(at(-1.8f, -43), 0)
        .walks(around(bank, {{-1.8f, -7}, {-1.8f, 39}}), 1.3f);
    stage
        .bystander(man().jacket(mustard).trousers(charcoal).hat(Hat::Beanie, navy).holding(Prop::Phone), "Night Worker")
        .at(at(-2.6f, 14), -90)
        .doing("cell_talk")
        .escapesBy(around(bank, {{-2.6f, 20}, {-1.4f, 55}}));
    stage.bystander(woman().dress(rgb(0x4a6a8a)).holding(Prop::Bag), "Shopper")
        .at(at(-19.2f, 30), 180)
        .walks(around(bank, {{-19.2f, -40}}), 1.2f);

    stage.vehicle(Vehicle::Sedan, rgb(0x3c3f44), {at(-3.2f, 8), 0}, "Parked Car");
    extras::traffic(stage, city::routes::trafficLoop, 3);

    // The machine holds out for 45 s.
    stage.mission().add<Working_14Lvl>().leveltime = 45;
}

}  // namespace vx::missions
