/*
 * Small pieces of mission dressing: a looping street sound, a dead body template, and components
 * that act once on their own object or on the HUD and then have no more to do.
 */
#include "content/scenes/mission/scene_art.h"

#include "content/art/model.h"
#include "content/art/people/person_animation.h"
#include "content/art/sounds/sounds.h"
#include "core/mission/stored_index.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

namespace vx::stage {

void addCityAir(World& world) {
    AudioSource& air = world.create("City Air").add<AudioSource>();
    air.clip = sounds::cityAir();
    air.loop = true;
    air.volume = 0.5f;
    air.playOnEnable = true;
}

Template deadBodyOf(const art::PersonLook& look, std::string_view name) {
    // The look is captured by value, since the template may be spawned long after the caller's
    // reference has gone.
    return {fmt::format("{} Dead", name), [look](Object& root) { art::spawn(root, art::deadBodyModel(look)); }};
}

Routine ShownFor::hideLater() {
    co_await realTime(Seconds{seconds});
    object().setActive(false);
}

void HidesHud::start() {
    if (const Ref<Object> hud = world().find("HUD Canvas")) hud->get<Canvas>().setEnabled(false);
}

void HidesHud::onDestroyed() {
    if (const Ref<Object> hud = world().find("HUD Canvas")) hud->get<Canvas>().setEnabled(true);
}

void MissionLabel::start() {
    // The stored index counts from zero, so index 0 reads "MISSION 1".
    object().get<Text>().text = fmt::format("MISSION {}", missionIndex(service<Preferences>()) + 1);
}

void PhotographOnce::frame() {
    // A slow renderer may skip a few pictures, never ten.
    if (++frames_ < 10) return;
    // Reached on the tenth frame; the first nine return above.
    object().get<Camera>().setEnabled(false);
    if (studio) studio->setActive(false);
}

}  // namespace vx::stage
