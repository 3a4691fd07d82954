#pragma once

#include <string_view>

#include "content/art/people/person_look.h"
#include "platform/scene/component.h"

/// Where the models and sounds of the art meet the mission scene: what is left of a person when they fall, the air of
/// the street, and the camera that takes the target's photograph.
namespace vx::stage {

/// The city's hum under a mission, looping from the scene's start.
void addCityAir(World& world);

/// A template of the person lying dead, in their clothes.
Template deadBodyOf(const art::PersonLook& look, std::string_view name);

/// Hides its object `seconds` of real time after it was shown: a short message.
class ShownFor : public Component {
public:
    float seconds = 3;

private:
    void onEnabled() override { run(hideLater()); }
    Routine hideLater();
};

/// Switches the heads-up display off while it lives: on the bullet camera, which is a film of its own.
class HidesHud : public Component {
private:
    void start() override;
    void onDestroyed() override;
};

/// Writes "MISSION" and the number of the mission being played into its text.
class MissionLabel : public Component {
private:
    void start() override;
};

/// Lets its camera take one picture, into its render target, and then rest, with the studio it stands in put away.
class PhotographOnce : public Component {
public:
    Ref<Object> studio;

private:
    void frame() override;
    int frames_ = 0;
};

}  // namespace vx::stage
