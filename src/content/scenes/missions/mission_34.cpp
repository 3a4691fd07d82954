// Mission 34: a man holds a woman at gunpoint on the steps of a house in Mill Lane, her daughter beside them and the
// shop owner frozen in his doorway. A long shot from the library roof; any other body that falls costs her life.
#include "content/art/effects/effects.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/missions/late_cast.h"
#include "missions/staging/scene_cues.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "services/names/objects.h"

namespace vx::missions {
namespace {

/// The pool that spreads under a person who is shot, as child 3 of the person, shown by the death scene.
void bloodPool(Object& person) {
    while (person.childCount() < 3) person.addChild("Spare");
    MeshBuilder m;
    m.ellipsoid({0, 0.01f, 0}, {0.6f, 0.01f, 0.45f}, Paint{rgb(0x6a1010), Surface::Gloss}, 10);
    Object& pool = person.addChild("Blood Pool", {0, 0, -0.5f});
    pool.add<MeshRenderer>(m.build(), palette::white);
    pool.setActive(false);
}

}  // namespace

using namespace art;
using namespace palette;

void mission34(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[33];
    const Vec3 lane = staging.place.position;
    const auto at = [lane](float east, float north) { return lane + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, lane);

    stage::Actor lady = stage.bystander(woman().dress(rgb(0x3a6aa0)).hairStyle(Hair::Long, rgb(0xa06a3a)), "Lady")
                            .at(at(0.1f, 0), 20)
                            .doing("Hands Up")
                            .escapesBy({at(3, 6), at(6, 20)});
    stage::Actor daughter =
        stage.bystander(woman().tshirt(rose).jeans().hairStyle(Hair::Ponytail, rgb(0x6a3a1a)), "Daughter")
            .at(at(1.7f, -0.4f), 20)
            .doing("Pray")
            .escapesBy({at(4, 7), at(8, 22)});
    bloodPool(lady.object());
    bloodPool(daughter.object());
    stage::Actor taker =
        stage
            .target(
                man().jacket(rgb(0x5a5a5a), ink).trousers(ink).beanie(ink).beard().skinTone(1).holding(Prop::Pistol),
                "Real Target")
            .at(at(-0.1f, 0.7f), 170)
            .doing("Weapon Ready");
    // The taker's body is the one that the freeze finds by name, and holds the pose he fell in.
    for (Template& body : taker.object().get<DamageManager>().deadbody) body.name = "GreyShirt";
    stage.bystander(man().shirt(grey).trousers(charcoal).bald().moustache().skinTone(3), "Man On The Stairs")
        .at(at(-3.5f, 3), 110)
        .doing("Hands Up")
        .escapesBy({at(-6, 10), at(-8, 24)});
    stage.bystander(man().coat(navy).fedora(ink).holding(Prop::Umbrella), "Passer-by")
        .at(at(-4, -40), 0)
        .walks({at(-4, 40)}, 1.3f);

    ScriptForlvl34& freeze = stage.mission().add<ScriptForlvl34>();
    freeze.StairsMan1 = taker.object();
    Object& shot = stage.mission().addChild(objects::bulletSound, at(0, 1));
    AudioSource& bang = shot.add<AudioSource>();
    bang.clip = sounds::pistolShot();
    bang.playOnEnable = true;
    bang.setEnabled(false);
    stage.vehicle(Vehicle::Sedan, rgb(0x3a4a3a), {at(4, -6), 0}, "Parked Car");

    // The bullet camera finds whoever is on the move where the shot found them.
    stage.mission().add<extra::HoldsPathsInFlight>();
}

}  // namespace vx::missions
