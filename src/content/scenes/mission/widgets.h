#pragma once

#include <string_view>

#include "content/art/ui/icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "platform/ui/theme.h"

/// Small builders for the mission's screens, in the game's theme.
namespace vx::stage {

/// An element of `size` whose `anchor` point sits `position` from the same point of its parent.
inline RectTransform& element(Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size) {
    return addElement(parent, name).place(anchor, position, size);
}

/// An element that fills its parent.
inline RectTransform& filling(Object& parent, std::string_view name, float margin = 0) {
    return addElement(parent, name).stretch(margin);
}

inline ImageView& picture(RectTransform& rect, const TexturePtr& texture, Color tint = rgb(0xffffff)) {
    ImageView& image = rect.object().add<ImageView>();
    image.texture = texture;
    image.color = tint;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

inline ImageView& plate(RectTransform& rect, Color color, float corner = theme::corner) {
    ImageView& image = rect.object().add<ImageView>();
    image.color = color;
    image.cornerRadius = corner;
    return image;
}

/// A round face with a drawn icon, at least a touch target wide; `look` picks amber for the main action.
RectTransform& iconFace(Object& parent, std::string_view name, icons::Icon icon, Vec2 anchor, Vec2 position, float size,
                        theme::Look look = theme::Look::Secondary);

/// A round control with a drawn icon: a `Button`, or a `VirtualButton` that the touch kit reads.
template <class Kind = Button>
Kind& iconButton(Object& parent, std::string_view name, icons::Icon icon, Vec2 anchor, Vec2 position, float size,
                 theme::Look look = theme::Look::Secondary) {
    Kind& control = iconFace(parent, name, icon, anchor, position, size, look).object().template add<Kind>();
    control.pressedTint = rgb(0xbdbdbd);
    control.disabledTint = rgb(0x9a9a9a, 0.45f);
    return control;
}

/// A text in condensed bold with a shadow, for words over the 3D view.
Text& caption(RectTransform& rect, std::string_view words, float size, Align align = Align::Centre,
              Color color = theme::text);

}  // namespace vx::stage
