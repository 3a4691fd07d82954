#pragma once

// The words the menus' screens are written in: placed elements, labels, buttons, panels and a lit studio.

#include "content/art/model.h"
#include "content/art/rifles/rifle.h"
#include "content/art/ui/icons.h"
#include "platform/render/mesh_builder.h"
#include "platform/ui/theme.h"

namespace vx::screen_kit {

using icons::Icon;
using theme::Look;

inline RectTransform& at(Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size) {
    return addElement(parent, name).place(anchor, position, size);
}

inline Object& layer(Object& parent, std::string_view name) { return addElement(parent, name).stretch().object(); }

inline ImageView& fill(Object& parent, std::string_view name, Color colour, float margin = 0) {
    ImageView& image = addElement(parent, name).stretch(margin).object().add<ImageView>();
    image.color = colour;
    return image;
}

inline ImageView& picture(Object& parent, std::string_view name, Icon icon, Vec2 anchor, Vec2 position, float size,
                          Color tint = rgb(0xffffff)) {
    ImageView& image = at(parent, name, anchor, position, {size, size}).object().add<ImageView>();
    image.texture = icons::texture(icon);
    image.color = tint;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

inline Text& words(Object& parent, std::string_view name, std::string_view text, Vec2 anchor, Vec2 position, Vec2 size,
                   float textSize = theme::bodySize, Align align = Align::Left, Face face = Face::Regular) {
    Text& label = theme::makeLabel(at(parent, name, anchor, position, size), text, textSize, align);
    label.format.face = face;
    label.format.wrap = face == Face::Regular;
    label.format.minSize = textSize * 0.6f;
    return label;
}

inline Text& heading(Object& parent, std::string_view name, std::string_view text, Vec2 anchor, Vec2 position,
                     Vec2 size, float textSize = theme::headingSize, Align align = Align::Left) {
    Text& title = theme::makeHeading(at(parent, name, anchor, position, size), text);
    title.format.size = textSize;
    title.format.align = align;
    return title;
}

template <class Target, class Operation, class... Bound>
Button& button(Object& parent, std::string_view name, std::string_view label, Vec2 anchor, Vec2 position, Vec2 size,
               Look look, Target& target, Operation operation, Bound... bound) {
    Button& pressed = theme::makeButton(at(parent, name, anchor, position, size), label, look);
    pressed.onClick.connect(target, operation, bound...);
    return pressed;
}

/// `icon` drawn as in a mirror, so that an arrow points left: a negative scale moves a picture, but never turns it.
const TexturePtr& mirroredIcon(Icon icon);

/// A round button with a drawn icon, for the small actions at the screen's edges; `flipped` points it left.
inline Button& iconButton(Object& parent, std::string_view name, Icon icon, Vec2 anchor, Vec2 position,
                          Look look = Look::Secondary, bool flipped = false) {
    const float size = theme::minTouch + 8;
    RectTransform& rect = at(parent, name, anchor, position, {size, size});
    Button& pressed = theme::makeButton(rect, "", look);
    rect.object().get<ImageView>().cornerRadius = size / 2;
    ImageView& glyph = picture(rect.object(), "Icon", icon, {0.5f, 0.5f}, {0, 0}, theme::minTouch * 0.62f,
                               look == Look::Main ? theme::amberText : theme::text);
    if (flipped) glyph.texture = mirroredIcon(icon);
    return pressed;
}

/// A panel with an edge, a face and a heading with an amber rule under it; returns the panel.
inline Object& card(Object& parent, std::string_view name, std::string_view title, Vec2 anchor, Vec2 position,
                    Vec2 size) {
    RectTransform& box = at(parent, name, anchor, position, size);
    theme::makePanel(box);
    if (!title.empty()) {
        heading(box.object(), "Title", title, {0, 0}, {24, 16}, {size.x - 48, 40}, 30);
        ImageView& rule = at(box.object(), "Rule", {0, 0}, {24, 60}, {64, 4}).object().add<ImageView>();
        rule.color = theme::amber;
        rule.cornerRadius = 2;
    }
    return box.object();
}

/// A dialog: a dimmed screen that blocks what lies under it, with a panel in the middle whose face is solid inside a
/// fine lighter rim, so that nothing behind shows through its words. Returns the panel; the dialog's own object is its
/// parent, and starts hidden.
inline Object& dialog(Object& canvas, std::string_view name, std::string_view title, Vec2 size) {
    Object& root = layer(canvas, name);
    root.add<ImageView>().color = rgb(0x05070a, 0.72f);
    RectTransform& box = at(root, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    theme::makePanel(box);
    ImageView& edge = fill(box.object(), "Edge", theme::panelEdge);
    edge.raycastTarget = false;
    edge.cornerRadius = theme::corner;
    fill(box.object(), "Face", theme::panel, 2).cornerRadius = theme::corner - 2;
    heading(box.object(), "Title", title, {0.5f, 0}, {0, 28}, {size.x - 80, 56}, 40, Align::Centre);
    ImageView& rule = at(box.object(), "Rule", {0.5f, 0}, {0, 92}, {120, 4}).object().add<ImageView>();
    rule.color = theme::amber;
    rule.cornerRadius = 2;
    root.setActive(false);
    return box.object();
}

/// A coin counter in a pill; returns the amount's text.
inline Text& coinCounter(Object& parent, std::string_view name, Vec2 anchor, Vec2 position) {
    RectTransform& pill = at(parent, name, anchor, position, {260, 56});
    ImageView& back = pill.object().add<ImageView>();
    back.color = rgb(0x000000, 0.55f);
    back.cornerRadius = 28;
    picture(pill.object(), "Coin", Icon::Coin, {0, 0.5f}, {8, 0}, 42);
    return words(pill.object(), "Amount", "0", {1, 0.5f}, {-18, 0}, {190, 44}, 28, Align::Right, Face::CondensedBold);
}

/// A stat row of a rifle card: the bar that shows the stat, and the words that give its value.
struct StatParts {
    Slider* slider;
    Text* value;
};

MeshPtr slab(Vec3 size, Color colour, Surface surface = Surface::Matte);
/// A wall of glowing bands `halfWidth` either side of its middle, shading from the night above to a warm glow at a
/// rifle's height and down to the floor's dark, like a lit studio sweep: it reads the same whatever the light does.
MeshPtr studioSweep(float halfWidth);

/// How wide a studio's parts are, in metres: the lit sweep either side of its middle, the floor, the plinth that the
/// rifle stands over, and the glowing edge that shows a little beyond the plinth.
struct StudioSize {
    float sweepHalfWidth = 5;
    float floorWidth = 10;
    float plinthWidth = 1.3f;
    float plinthEdgeWidth = 1.34f;
};
/// A warm studio behind the rifles: bright, slightly warm light from the sides and a cool fill from above, so that the
/// dark steel of a rifle still shows its shapes; a lit sweep and a glossy floor with an amber edge.
void studio(World& world, Object& room, StudioSize size = {});
/// A camera that draws the 3D view behind the screens.
Object& camera(Object& parent, std::string_view name, Vec3 position, Vec3 lookAt, float depth = 0);

}  // namespace vx::screen_kit
