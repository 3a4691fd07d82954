/*
 * Runs tweens made from code, each tied to an owner object. The factory methods store up to two
 * closures in a tween: one that reads the start value and one that applies a share of the change.
 * The settings are then chained on the returned reference. Each frame, animate adds up the time,
 * begins a tween once its delay is over, applies the eased share and finishes it at the end.
 * Tweens that are over are only marked, and leave the list at the end of animate.
 */
#include "platform/animation/tweens.h"

#include <cmath>

#include "platform/base/faults.h"
#include "platform/scene/world.h"

namespace vx {

Tween& Tween::delay(Seconds wait) {
    delay_ = wait.count();
    return *this;
}

Tween& Tween::ease(Ease shape) {
    ease_ = shape;
    return *this;
}

Tween& Tween::unscaled(bool on) {
    unscaled_ = on;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> done) {
    done_ = std::move(done);
    return *this;
}

Tween& Tweens::make(Object& owner, Seconds duration) {
    // Each tween has its own allocation, so the returned reference holds when the list grows.
    auto& tween = *tweens_.emplace_back(std::make_unique<Tween>());
    tween.id_ = TweenId{++lastId_};
    tween.owner_ = owner;
    // Animate passes over a tween in the frame that made it, which also covers one made by a
    // completion during the same pass.
    tween.madeInFrame_ = world_.time().frame();
    tween.duration_ = std::max(0.0, duration.count());
    return tween;
}

Tween& Tweens::value(Object& owner, float from, float to, Seconds duration, std::function<void(float)> set) {
    Tween& tween = make(owner, duration);
    tween.apply_ = [from, to, set = std::move(set)](float share) { set(from + (to - from) * share); };
    return tween;
}

// The start value is read when the tween first runs, after its delay, not when it is made. Both
// closures share it through one pointer. They follow the link without a test because the object is
// also the owner, which animate and kill check first.
template <class Value, class Read, class Write>
Tween& Tweens::fromStart(Object& object, Seconds duration, Read read, Write write) {
    Tween& tween = make(object, duration);
    auto from = std::make_shared<Value>();
    tween.begin_ = [link = Ref<Object>(object), from, read] { *from = read(*link); };
    tween.apply_ = [link = Ref<Object>(object), from, write](float share) { write(*link, *from, share); };
    return tween;
}

Tween& Tweens::move(Object& object, Vec3 to, Seconds duration) {
    return fromStart<Vec3>(
        object, duration, [](Object& at) { return at.position(); },
        [to](Object& at, Vec3 from, float share) { at.setPosition(glm::mix(from, to, share)); });
}

Tween& Tweens::moveAxis(Object& object, int axis, float to, Seconds duration) {
    return fromStart<float>(
        object, duration, [axis](Object& at) { return at.position()[axis]; },
        [axis, to](Object& at, float from, float share) {
            // The position is read afresh each time, so the other two axes stay free for other
            // tweens or code to move.
            Vec3 position = at.position();
            position[axis] = from + (to - from) * share;
            at.setPosition(position);
        });
}

Tween& Tweens::moveLocal(Object& object, Vec3 to, Seconds duration) {
    return fromStart<Vec3>(
        object, duration, [](Object& at) { return at.localPosition(); },
        [to](Object& at, Vec3 from, float share) { at.setLocalPosition(glm::mix(from, to, share)); });
}

Tween& Tweens::rotate(Object& object, Vec3 to, Seconds duration) {
    // The target is converted once, and slerp takes the shorter way round, so a turn of 270
    // degrees shows as 90 the other way.
    return fromStart<Quat>(
        object, duration, [](Object& at) { return at.localRotation(); },
        [to = fromEuler(to)](Object& at, Quat from, float share) { at.setLocalRotation(glm::slerp(from, to, share)); });
}

Tween& Tweens::scale(Object& object, Vec3 to, Seconds duration) {
    return fromStart<Vec3>(
        object, duration, [](Object& at) { return at.localScale(); },
        [to](Object& at, Vec3 from, float share) { at.setLocalScale(glm::mix(from, to, share)); });
}

Tween& Tweens::punch(Object& object, Vec3 amount, Seconds duration, int vibrato, float elasticity, bool scale) {
    Tween& tween = make(object, duration);
    // The swings are evenly timed only under linear time; a later call to ease replaces this.
    tween.ease_ = Ease::Linear;
    auto rest = std::make_shared<Vec3>();
    tween.begin_ = [link = Ref<Object>(object), rest, scale] {
        *rest = scale ? link->localScale() : link->localPosition();
    };
    tween.apply_ = [link = Ref<Object>(object), rest, amount, vibrato = std::max(vibrato, 1),
                    elasticity = clamp01(elasticity), scale](float share) {
        // Swings out and back `vibrato` times, the swings past the start shortened by the elasticity.
        float swing = std::sin(pi * static_cast<float>(vibrato) * share);
        if (static_cast<int>(std::floor(static_cast<float>(vibrato) * share)) % 2 == 1) swing *= elasticity;
        // The sine is zero at the end, so the object comes back to rest, and the last factor fades
        // the swings. With a vibrato of 2 and an elasticity of 0.5, the peak at share 0.25 is 0.75
        // of the amount, and the one at 0.75 is -1 * 0.5 * 0.25 = -0.125.
        const Vec3 at = *rest + amount * swing * (1 - share);
        if (scale) {
            link->setLocalScale(at);
        } else {
            link->setLocalPosition(at);
        }
    };
    return tween;
}

Tween& Tweens::punchPosition(Object& object, Vec3 amount, Seconds duration, int vibrato, float elasticity) {
    return punch(object, amount, duration, vibrato, elasticity, false);
}

Tween& Tweens::punchScale(Object& object, Vec3 amount, Seconds duration, int vibrato, float elasticity) {
    return punch(object, amount, duration, vibrato, elasticity, true);
}

// Running

void Tweens::finish(Tween& tween) {
    // Marked over before the completion runs, so that running already answers false inside it and
    // a kill of the same id passes it by.
    tween.over_ = true;
    if (tween.owner_ && tween.done_) guarded(tween.owner_->name(), tween.done_);
}

void Tweens::animate() {
    const Time& time = world_.time();
    // By index, since a completion may start the next tween.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.over_) continue;
        if (!tween.owner_) {
            tween.over_ = true;
            continue;
        }
        // While the world is held, only tweens of persistent owners go on; the others gain no
        // elapsed time, so they resume where they stood.
        if (tween.madeInFrame_ == time.frame() || (world_.held() && !tween.owner_->persistent())) continue;
        const float delta = tween.unscaled_ ? Time::realDelta : time.delta();
        if (delta <= 0) continue;

        tween.elapsed_ += delta;
        if (tween.elapsed_ < tween.delay_) continue;
        guarded(tween.owner_->name(), [&] {
            if (!std::exchange(tween.started_, true) && tween.begin_) tween.begin_();
            // Time past the delay counts at once: with a delay of 0.5 and 0.75 elapsed, the tween
            // is already 0.25 in.
            const double running = tween.elapsed_ - tween.delay_;
            const bool ends = running >= tween.duration_;
            // A duration of 0 always ends here, so the division is not reached with it. The end
            // passes exactly 1 and skips the easing.
            tween.apply_(ends ? 1 : eased(tween.ease_, static_cast<float>(running / tween.duration_)));
            if (ends) finish(tween);
        });
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->over_; });
}

void Tweens::kill(TweenId id, bool complete) {
    for (const auto& tween : tweens_) {
        if (tween->id_ != id || tween->over_) continue;
        if (complete && tween->owner_) {
            guarded(tween->owner_->name(), [&] {
                // A tween completed within its delay has not read its start value yet, and apply_
                // needs it even for the last step.
                if (!std::exchange(tween->started_, true) && tween->begin_) tween->begin_();
                tween->apply_(1);
            });
            finish(*tween);
        }
        tween->over_ = true;
    }
}

void Tweens::killAll(const Object& owner, bool complete) {
    // The ids are gathered first because completing a tween runs its callback, which may add to
    // the list. Tweens that such a callback starts are not killed.
    std::vector<TweenId> ids;
    for (const auto& tween : tweens_) {
        if (tween->owner_.get() == &owner) ids.push_back(tween->id_);
    }
    for (const TweenId id : ids) kill(id, complete);
}

bool Tweens::running(TweenId id) const {
    return std::ranges::any_of(tweens_, [id](const auto& tween) { return tween->id_ == id && !tween->over_; });
}

}  // namespace vx
