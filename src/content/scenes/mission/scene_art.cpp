#include "content/scenes/mission/scene_art.h"

#include "content/art/model.h"
#include "content/art/people/person_animation.h"
#include "platform/render/camera.h"

namespace vx::stage {

Template deadBodyOf(const art::PersonLook& look, std::string_view name) {
    return {fmt::format("{} Dead", name), [look](Object& root) { art::spawn(root, art::deadBodyModel(look)); }};
}

void PhotographOnce::frame() {
    if (++frames_ >= 2) object().get<Camera>().setEnabled(false);
}

}  // namespace vx::stage
