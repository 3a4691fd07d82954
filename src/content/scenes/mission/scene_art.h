#pragma once

#include <string_view>

#include "content/art/people/person_look.h"
#include "platform/animation/animator.h"
#include "platform/scene/component.h"

/// Where the models of the art meet the scene: what draws their meshes, what moves the people, and what is left of
/// them when they fall.
namespace vx::stage {

/// Gives every mesh of a spawned model a renderer; called once before any scene is built.
void drawModels();

/// The controller that every person of the main campaign plays: idle, walking, running, talking, sitting, nervous,
/// hands up, shooting, dying.
ControllerPtr peopleAnimator();

/// A template of the person lying dead, in their clothes, that falls from the pose it is given.
Template deadBodyOf(const art::PersonLook& look, std::string_view name);

/// Lets its camera take one picture, into its render target, and then rest.
class PhotographOnce : public Component {
private:
    void frame() override;
    int frames_ = 0;
};

}  // namespace vx::stage
