// Mission 35: by night at the market fountain Druvan, in green, and three of his gang hold two citizens on chairs and
// a third on his knees. Nobody shot in twenty seconds and the hostages die; the first kill makes the others fire, and
// Druvan runs unless he was the first to fall.
#include "content/art/sounds/sounds.h"
#include "content/scenes/missions/late_cast.h"
#include "missions/gunfights/level35_work.h"
#include "platform/audio/audio_source.h"
#include "services/names/tags.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission35(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[34];
    const Vec3 fountain = staging.place.position;
    const auto at = [fountain](float east, float north) { return fountain + Vec3{east, 0, north + 4}; };
    // The view opens on Druvan's face, over the heads of his hostages.
    stage.seenFrom(staging.nest, at(0, -6.2f) + Vec3{0, 0.45f, 0});
    extra::playerMark(stage, staging.nest.position, tags::playerCube);
    // The second mark is the hostages: a gunman turned to it fires at them, not at the player.
    stage.mission().addChild(tags::playerCube2, at(0, -8) + Vec3{0, 1, 0}).setTag(tags::playerCube2);
    extra::streetLight(stage.mission(), at(0, -7));
    extra::streetLight(stage.mission(), at(-4, -10));

    // 0 and 1 are tied to the chairs; 0 is the one who falls when time runs out.
    stage.bystander(man().shirt(cream).trousers(brown).glasses().hairStyle(Hair::Side, rgb(0x9a9a9a)), "Hostage Man")
        .at(at(-0.8f, -8), 180)
        .doing("Sit")
        .escapesBy({at(-4, -14), at(-10, -30)}, 4);
    stage.bystander(woman().coat(rgb(0xd0a040)).hairStyle(Hair::Bun, rgb(0x2a1a10)).skinTone(3), "Hostage Woman")
        .at(at(0.8f, -8), 180)
        .doing("Sit")
        .escapesBy({at(4, -14), at(10, -30)}, 4);
    Object& chair = extra::chair(stage.mission(), at(0.8f, -8.05f), 180, false, "Chair");
    Object& knocked = extra::chair(stage.mission(), at(0.8f, -8.4f), 180, true, "Chair Knocked");
    extra::chair(stage.mission(), at(-0.8f, -8.05f), 180, false, "Second Chair");
    knocked.setActive(false);

    stage::Actor green =
        stage
            .criminal(
                man().jacket(rgb(0x2f7a3a), ink).trousers(ink).hairStyle(Hair::Side, ink).beard().holding(Prop::Pistol),
                "Druvan")
            .at(at(0, -6.2f), 180)
            .doing("Talking")
            .escapesBy({at(-3, -3), at(-12, 4), at(-30, 10)}, 4.8f);
    stage::Actor black = stage.criminal(man().hoodie(ink).trousers(charcoal).mask(ink).skinTone(4), "Black Gangster")
                             .at(at(-0.8f, -6.5f), 165)
                             .doing("Weapon Ready");
    stage::Actor white = stage.criminal(man().tshirt(paper).jeans().hat(charcoal), "White Gangster")
                             .at(at(-1.6f, -6.8f), 140)
                             .doing("Weapon Ready");
    stage::Actor orangeShirt =
        stage.criminal(man().shirt(orange).trousers(olive).bald().stubble().skinTone(2), "Orange Gangster")
            .at(at(-1.6f, -11.2f), 10)
            .doing("Weapon Ready");
    // 6: the one on his knees, whose fall plays again when the others die.
    stage.bystander(man().suit(navy).hairStyle(Hair::Short, rgb(0x3a2a1a)).skinTone(5), "Kneeling Man")
        .at(at(-1.8f, -9.6f), 160)
        .doing("Pray")
        .escapesBy({at(-6, -16), at(-14, -34)}, 4);
    AudioSource& pleading = stage.characters().add<AudioSource>();
    pleading.clip = sounds::heartbeat();
    pleading.loop = true;
    pleading.volume = 0.4f;
    pleading.playOnEnable = true;

    Level35Work& fight = stage.mission().add<Level35Work>();
    // The street drain runs by the frame, so a breath's slow motion does not stretch it: from the first kill it
    // leaves a player the time of one refilled breath and a quick second shot on it, with a few seconds to spare.
    // The bar shows the health out of 100, so it stays full through the first thirty.
    fight.PlayerHealth = 130;
    fight.TargetGreen = green.object();
    fight.TargetBlack = black.object();
    fight.TargetWhite = white.object();
    fight.TargetOrange = orangeShirt.object();
    fight.GreenPath = green.path();
    fight.Chair1 = chair;
    fight.Chair2 = knocked;
    const extra::Rifles blackRifles = extra::arm(black);
    const extra::Rifles whiteRifles = extra::arm(white);
    const extra::Rifles orangeRifles = extra::arm(orangeShirt);
    fight.BlackGun1 = blackRifles.carried;
    fight.BlackGun2 = blackRifles.aimed;
    fight.WhiteGun1 = whiteRifles.carried;
    fight.WhiteGun2 = whiteRifles.aimed;
    fight.OrangeGun1 = orangeRifles.carried;
    fight.OrangeGun2 = orangeRifles.aimed;

    stage.vehicle(Vehicle::Van, ink, {at(12, -10), 200}, "Gang's Van");  // clear of the line to the hostages

    // The bullet camera finds whoever is on the move where the shot found them.
    stage.mission().add<extra::HoldsPathsInFlight>();
}

}  // namespace vx::missions
