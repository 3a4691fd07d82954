#include "platform/ui/ui.h"

#include <algorithm>

namespace vx {
namespace {

constexpr float dragHandOver = 12;  ///< reference units a finger moves on a button before a scroll view takes it

bool lifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

}  // namespace

Ui::Ui(World& world)
    : world_(world), input_(world.service<Input>()), display_(world.service<Display>()), overlay_(list_, input_) {
    // Made first, so that the controls' presses reach the game's readers in a stable frame.
    world.service<VirtualInput>();
}

void Ui::enter(Canvas& canvas) {
    if (std::ranges::find(canvases_, Ref<Canvas>(canvas)) == canvases_.end()) canvases_.emplace_back(canvas);
}

void Ui::leave(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

// Fingers and keys

void Ui::focusChanged(bool focused) {
    if (focused) return;
    for (auto& [finger, capture] : captures_) {
        if (capture.control) guarded(capture.control->name(), [&lost = capture] { lost.control->pointerLost(); });
    }
    captures_.clear();
    for (const Ref<Control>& control : shownControls_) {
        if (control && control->key && control->holds_ > 0) guarded(control->name(), [&] { control->keyReleased(); });
    }
}

void Ui::beginFrame() {
    // A control that stopped being usable since the last frame lets go now, and not at the moment it was switched
    // off, so that one switched off and on again within a frame keeps its press.
    for (auto entry = captures_.begin(); entry != captures_.end();) {
        const Ref<Control> control = entry->second.control;
        if (control && control->usable()) {
            ++entry;
            continue;
        }
        if (control) guarded(control->name(), [&] { control->pointerLost(); });
        entry = captures_.erase(entry);
    }
    dispatchFingers();
    dispatchKeys();
    for (const Ref<ScrollView>& view : shownViews_) {
        if (view && view->live()) guarded(view->name(), [&] { view->glide(Time::realDelta); });
    }
}

Pointer Ui::pointerFor(const Control& control, const Touch& touch) const {
    // In the control's own frame, so that a turned slider slides along its own length.
    const Ref<RectTransform> own = control.object().find<RectTransform>();
    if (!own) return {touch.id, touch.position, touch.delta, Rect{}, 1.0f};
    const FlatTransform& frame = own->toScreen();
    return {touch.id, frame.undo(touch.position), frame.undoDelta(touch.delta), own->laidRect(), own->pixelsPerUnit()};
}

namespace {

/// The first switched-on control of an object: one may carry a switched-off control beside the one that answers, as
/// a button whose presses another control takes.
Ref<Control> liveControlOf(const Object& object) {
    for (const auto& component : object.components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control && control->live()) return Ref<Control>(control);
    }
    return {};
}

}  // namespace

Ref<Control> Ui::controlAt(Vec2 point) const {
    for (auto target = targets_.rbegin(); target != targets_.rend(); ++target) {
        if (!target->contains(point) || !target->object || !target->canvas || !target->canvas->live()) continue;
        // The topmost graphic decides: its nearest usable control takes the finger, and if it has none, the finger
        // is stopped there, as a dialog's panel stops it.
        for (Object* at = target->object.get(); at; at = at->parent()) {
            if (const Ref<Control> control = liveControlOf(*at); control && control->usable()) return control;
            if (at == &target->canvas->object()) break;
        }
        return nullptr;
    }
    return nullptr;
}

void Ui::dispatchFingers() {
    for (const Touch& touch : input_.touches()) {
        if (touch.phase == TouchPhase::Began) {
            if (overlay_.covers(touch.position)) continue;
            const Ref<Control> control = controlAt(touch.position);
            if (!control) continue;
            captures_[touch.id] = {control};
            guarded(control->name(), [&] { control->pointerDown(pointerFor(*control, touch)); });
            continue;
        }
        const auto found = captures_.find(touch.id);
        if (found == captures_.end()) continue;
        Capture& capture = found->second;
        const Ref<Control> control = capture.control;
        if (!control) {
            captures_.erase(found);
            continue;
        }
        const Pointer pointer = pointerFor(*control, touch);

        if (touch.phase == TouchPhase::Moved && !control->takesDrags() && !capture.handedOver &&
            glm::length(touch.position - touch.start) > dragHandOver * pointer.unit) {
            // A drag that starts on a button inside a list scrolls the list.
            Ref<ScrollView> view;
            for (Object* at = control->object().parent(); at && !view; at = at->parent()) {
                if (const Ref<ScrollView> candidate = at->find<ScrollView>(); candidate && candidate->usable()) {
                    view = candidate;
                }
            }
            if (view) {
                guarded(control->name(), [&] { control->pointerLost(); });
                capture = {view, true};
                guarded(view->name(), [&] {
                    view->pointerDown(pointerFor(*view, touch));
                    Pointer first = pointerFor(*view, touch);
                    first.delta =
                        view->object().get<RectTransform>().toScreen().undoDelta(touch.position - touch.start);
                    view->pointerDrag(first);
                });
                continue;
            }
        }
        if (touch.phase == TouchPhase::Moved) {
            guarded(control->name(), [&] { control->pointerDrag(pointer); });
        } else if (touch.phase == TouchPhase::Ended) {
            guarded(control->name(), [&] { control->pointerUp(pointer, pointer.rect.contains(pointer.position)); });
            captures_.erase(found);
        } else if (touch.phase == TouchPhase::Cancelled) {
            guarded(control->name(), [&] { control->pointerLost(); });
            captures_.erase(found);
        }
    }
    std::erase_if(captures_, [this](const auto& entry) {
        const Touch* touch = input_.touch(entry.first);
        return !touch || lifted(*touch);
    });
}

void Ui::dispatchKeys() {
    for (const Ref<Control>& control : shownControls_) {
        if (!control || !control->key) continue;
        const Key key = *control->key;
        if (input_.pressed(key) && control->usable()) guarded(control->name(), [&] { control->keyPressed(); });
        if (input_.released(key)) guarded(control->name(), [&] { control->keyReleased(); });
    }
}

// Drawing

void Ui::immediatePass() {
    list_.clear();
    layOut();
    overlay_.begin(display_.size());
    world_.drawOverlays(overlay_);
}

void Ui::layOut() {
    for (const Ref<Control>& control : shownControls_) {
        if (control) control->shown_ = false;
    }
    shownControls_.clear();
    shownViews_.clear();
    shownTexts_.clear();
    targets_.clear();

    std::erase(canvases_, nullptr);
    std::vector<Ref<Canvas>> order = canvases_;
    std::ranges::stable_sort(order, {}, [](const Ref<Canvas>& each) { return each->sortingOrder; });
    const Vec2 screen = display_.size();
    const Rect whole{{0, 0}, screen};
    for (const Ref<Canvas>& canvas : order) {
        if (!canvas->live()) continue;
        guarded(canvas->name(),
                [&] { layOutBranch(canvas->object(), *canvas, whole, {}, canvas->scaleFor(screen), whole, {}); });
    }
}

void Ui::layOutBranch(Object& object, Canvas& canvas, Rect parent, const FlatTransform& parentFrame, float unit,
                      Rect clip, Color tint) {
    if (!object.activeInScene()) return;
    const bool isRoot = &object == &canvas.object();
    Rect rect = parent;
    FlatTransform frame = parentFrame;
    const Ref<RectTransform> own = object.find<RectTransform>();
    if (own && !isRoot) {
        rect = own->within(parent, unit);
        // The object's own position slides the element, in reference units, so that tweens can move it.
        const Vec3 slide = object.localPosition();
        rect.origin += Vec2{slide.x, slide.y} * unit;
        const Vec2 scale{object.localScale()};
        const Vec2 pivotAt = rect.origin + rect.size * own->pivot;
        if (scale.x != 1 || scale.y != 1) {
            const Vec2 size = rect.size * glm::abs(scale);
            rect = {pivotAt - size * own->pivot, size};
            unit *= std::abs(scale.y);
        }
        // A turn or a mirror moves the frame about the pivot: the element's right and down, as the 3D view would
        // show them after its rotation, with y down on the screen.
        const Quat turn = object.localRotation();
        if (std::abs(turn.w) < 0.999999f || scale.x < 0 || scale.y < 0) {
            const Vec3 across = turn * Vec3{scale.x < 0 ? -1 : 1, 0, 0};
            const Vec3 down = turn * Vec3{0, scale.y < 0 ? 1 : -1, 0};
            const glm::mat2 linear{Vec2{across.x, -across.y}, Vec2{down.x, -down.y}};
            frame = frame.after({linear, pivotAt - linear * pivotAt});
        }
    }
    if (own) {
        own->laidRect_ = rect;
        own->toScreen_ = frame;
        own->unit_ = unit;
    }
    if (rect.size.x <= 0 && rect.size.y <= 0 && own && !isRoot) return;  // scaled to nothing, as a hidden scope

    if (const Ref<Control> control = liveControlOf(object)) {
        if (own) control->arrange(*own);
        tint = tint * control->tint();
        control->shown_ = true;
        shownControls_.push_back(control);
        if (const Ref<ScrollView> view = object.find<ScrollView>()) shownViews_.push_back(view);
    }

    Painter painter(list_, clip);
    painter.setFrame(frame);
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->live()) continue;
        painter.setClip(clip);
        guarded(graphic->name(), [&] { graphic->paint(painter, rect, unit, tint); });
        if (graphic->raycastTarget) targets_.push_back({rect, frame, clip, object, canvas});
        if (auto* text = dynamic_cast<Text*>(graphic); text && !text->text.empty()) {
            shownTexts_.push_back({*text, intersect(frame.bounds(rect), clip)});
        }
    }
    if (object.find<ScrollView>()) clip = intersect(clip, frame.bounds(rect));
    if (clip.size.x <= 0 || clip.size.y <= 0) return;
    // A copy, since a handler may change the hierarchy.
    for (Object* child : std::vector(object.children())) {
        if (child->find<Canvas>()) continue;  // a canvas of its own, drawn in its own order
        layOutBranch(*child, canvas, rect, frame, unit, clip, tint);
    }
}

// Finding things, for the simulated player

std::optional<Ui::Found> Ui::findControl(std::string_view nameOrText) const {
    const auto textOf = [this](const Control& control) {
        for (const ShownText& shown : shownTexts_) {
            if (shown.text && shown.text->object().isWithin(control.object())) return plainText(shown.text->text);
        }
        return std::string();
    };
    const auto trimmed = [](const std::string& text) {
        const auto first = text.find_first_not_of(" \n\t");
        if (first == std::string::npos) return std::string();
        return text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
    };
    // The topmost first, since that is the one a finger would reach.
    for (auto each = shownControls_.rbegin(); each != shownControls_.rend(); ++each) {
        const Ref<Control>& control = *each;
        if (!control || !control->usable()) continue;
        const Ref<RectTransform> own = control->object().find<RectTransform>();
        if (!own || own->screenRect().size.x <= 0 || own->screenRect().size.y <= 0) continue;
        const std::string text = trimmed(textOf(*control));
        if (control->name() != nameOrText && text != nameOrText) continue;
        // Only if a finger there would reach it, and not something lying over it.
        if (controlAt(own->screenRect().centre()) != control) continue;
        return Found{Ref<Component>(*control), own->screenRect(), text};
    }
    for (const Overlay::Drawn& drawn : overlay_.drawn()) {
        if (drawn.isButton && trimmed(drawn.text) == nameOrText) return Found{nullptr, drawn.rect, drawn.text};
    }
    return std::nullopt;
}

std::vector<std::string> Ui::visibleTexts() const {
    std::vector<std::string> texts;
    for (const ShownText& shown : shownTexts_) {
        if (!shown.text || shown.rect.size.x <= 0 || shown.rect.size.y <= 0) continue;
        std::string plain = plainText(shown.text->text);
        if (!plain.empty()) texts.push_back(std::move(plain));
    }
    for (const Overlay::Drawn& drawn : overlay_.drawn()) {
        if (!drawn.text.empty()) texts.push_back(drawn.text);
    }
    return texts;
}

}  // namespace vx
