#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/object.h"

namespace vx {

/// Shows or hides an object that may be missing from the scene.
inline void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// Shows only entry `shown` of `list`, brought into its range: the front ends' one rifle, one part or one panel of
/// many.
inline void showOnly(const std::vector<Ref<Object>>& list, int shown) {
    if (list.empty()) return;
    shown = std::clamp(shown, 0, static_cast<int>(list.size()) - 1);
    for (std::size_t i = 0; i < list.size(); ++i) setShown(list[i], static_cast<int>(i) == shown);
}

}  // namespace vx
