// Mission 12: Tavin, in a tan leather jacket with the keys in his hand, walks up to the red sports car parked on
// Market Street. Once he is in, the car is away up the avenue.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/staging/cast.h"
#include "missions/watchers/lost_target.h"
#include "platform/animation/spline_path.h"
#include "platform/animation/tweener.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace vx::missions {

using namespace art;
using namespace palette;

namespace {

/// On the car's getaway: it does not pull away while a round is in the air, so that the bullet camera finds the
/// target where the shot found him.
class HoldsForBullet : public Component {
private:
    void frame() override {
        const bool flying = cast::bulletInFlight(world());
        if (const Ref<PathMover> mover = object().find<PathMover>(); mover && mover->enabled() == flying) {
            mover->setEnabled(!flying);
        }
    }
};

}  // namespace

void mission12(stage::Stage& stage) {
    const stage::Spot parked = city::places::sportsCar;
    const auto at = [&parked](float right, float ahead) { return parked.moved({right, 0, ahead}).position; };
    stage.seenFrom(city::roofs::clockTower, at(-2, 0));

    Object& car = stage.vehicle(Vehicle::Sedan, rgb(0xd0201a), parked, "Sports Car");
    Object& door = car.addChild("Driver Door", {-1.02f, 0.55f, 0.55f});
    Tweener& swing = door.add<Tweener>();
    swing.property = Tweener::Property::Rotation;
    swing.to = {0, -70, 0};
    swing.duration = 0.8s;
    swing.setEnabled(false);
    {
        MeshBuilder panel;
        panel.bevelledBox({0, 0.3f, -0.55f}, {0.07f, 0.7f, 1.05f}, 0.02f, Paint{rgb(0xd0201a), Surface::Gloss});
        door.add<MeshRenderer>(panel.build(), Color{1, 1, 1, 1});
    }
    Object& getaway = stage.mission().addChild("Sports Car Getaway");
    getaway.add<SplinePath>().points = {city::routes::sportsCarGetaway.begin(), city::routes::sportsCarGetaway.end()};
    getaway.get<SplinePath>().points.insert(getaway.get<SplinePath>().points.begin(), parked.position);
    PathMover& drive = getaway.add<PathMover>();
    drive.mover = car;
    drive.speed = 9;
    getaway.add<HoldsForBullet>();
    getaway.setActive(false);

    // He comes along the kerb from the west, to the driver's door on the street side.
    stage::Actor tavin = stage.target(
        man().jacket(rgb(0xb0804a), rgb(0x2a2a2a)).jeans(ink).hairStyle(Hair::Curly, ink).holding(Prop::Phone),
        "Real Target");
    tavin.at(at(-2.4f, -20), parked.heading).walks({at(-2.2f, -6), at(-1.8f, 0.4f)}, 1.3f);
    tavin.object().add<BoardsCar>().Car = car;
    stage.bystander(man().tshirt(rgb(0x3a6ac0)).jeans().hat(rgb(0xe8e8e8)), "Lookout")
        .at(at(2.8f, 5), parked.heading + 200)
        .doing("Nervous")
        .escapesBy({at(4, 20), at(4, 45)});
    stage.bystander(woman().dress(rgb(0xe0b030)).holding(Prop::Bag), "Shopper")
        .at(at(3.2f, 30), parked.heading + 180)
        .walks({at(3.2f, -20), at(3.2f, -40)}, 1.2f);
    stage.bystander(man().suit(rgb(0x4a4a52)).fedora(), "Gentleman")
        .at(at(3.4f, -14), parked.heading)
        .walks({at(3.4f, 30)}, 1.3f);
    stage.vehicle(Vehicle::Sedan, rgb(0x4a6a8a), {at(0, -7), parked.heading}, "Parked Car");
    stage.vehicle(Vehicle::Van, rgb(0xe8e4d8), {at(0, 8), parked.heading}, "Parked Van");

    Level12FailDueToLostTarget& lost = stage.mission().add<Level12FailDueToLostTarget>();
    lost.Door = swing;
    lost.CarPath = getaway;
    lost.Target = tavin.object();
    lost.Level12Time = 17;

    stage.mission().add<extras::HoldPathsForBullet>();
    settle(stage);
}

}  // namespace vx::missions
