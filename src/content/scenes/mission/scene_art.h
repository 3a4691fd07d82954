#pragma once

#include <string_view>

#include "content/art/people/person_look.h"
#include "platform/scene/component.h"

/// Where the models of the art meet the mission scene: what is left of a person when they fall, and the camera that
/// takes the target's photograph.
namespace vx::stage {

/// A template of the person lying dead, in their clothes.
Template deadBodyOf(const art::PersonLook& look, std::string_view name);

/// Lets its camera take one picture, into its render target, and then rest.
class PhotographOnce : public Component {
private:
    void frame() override;
    int frames_ = 0;
};

}  // namespace vx::stage
