#pragma once

#include "platform/scene/component.h"

namespace vx {

/// On the colliders of a body's parts: the character they belong to.
class GetParent : public Component {
public:
    Ref<Object> parentobj;
};

/// The character that a collider belongs to: its `GetParent`'s, or else the collider's own object.
inline Object& characterOf(Object& part) {
    const Ref<GetParent> link = part.find<GetParent>();
    return link && link->parentobj ? *link->parentobj : part;
}

}  // namespace vx
