#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/overlay.h"

namespace vx {

/// The flat layer over the 3D view: it lays out and draws the live canvases in sorting order, then the
/// immediate-mode pass, into one `DrawList` for the renderer, and hands the fingers and keys to the controls.
/// It runs on real time, so menus work while the game stands still.
class Ui : public Service {
public:
    explicit Ui(World& world);

    /// What to draw over the 3D view, as filled for the last frame.
    const DrawList& drawList() const { return list_; }
    Overlay& overlay() { return overlay_; }

    /// A control shown in the last picture that can be pressed, found by its object's name or by the text on it.
    struct Found {
        Ref<Component> control;  ///< absent for an immediate-mode button
        Rect rect;               ///< window pixels
        std::string text;
    };
    std::optional<Found> findControl(std::string_view nameOrText) const;
    /// Every text shown in the last picture, without markup, in drawing order.
    std::vector<std::string> visibleTexts() const;

    void beginFrame() override;
    void immediatePass() override;
    void focusChanged(bool focused) override;

private:
    friend class Canvas;

    struct Target {
        Rect rect;  ///< in its own frame
        FlatTransform toScreen;
        Rect clip;  ///< window pixels
        Ref<Object> object;
        Ref<Canvas> canvas;

        bool contains(Vec2 point) const { return clip.contains(point) && rect.contains(toScreen.undo(point)); }
    };
    struct Capture {
        Ref<Control> control;
        bool handedOver = false;
    };

    void enter(Canvas& canvas);
    void leave(Canvas& canvas);
    void layOut();
    void layOutBranch(Object& object, Canvas& canvas, Rect parent, const FlatTransform& frame, float unit, Rect clip,
                      Color tint);
    void dispatchFingers();
    void dispatchKeys();
    Ref<Control> controlAt(Vec2 point) const;
    Pointer pointerFor(const Control& control, const Touch& touch) const;

    World& world_;
    Input& input_;
    Display& display_;
    DrawList list_;
    Overlay overlay_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Target> targets_;  ///< in drawing order, the topmost last
    std::vector<Ref<Control>> shownControls_;
    std::vector<Ref<ScrollView>> shownViews_;
    struct ShownText {
        Ref<Text> text;
        Rect rect;
    };
    std::vector<ShownText> shownTexts_;
    std::unordered_map<int, Capture> captures_;  ///< by finger
};

}  // namespace vx
