#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/math.h"
#include "platform/base/seconds.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace vx {

class Object;
class World;

/// Names one tween, so that it can be killed.
enum class TweenId : std::uint64_t { None };

/// A change of one value over a time, started by `Tweens`. Its settings are chained on where it is made:
///
///     tweens.moveY(dot, y + height, 0.25s).ease(Ease::OutQuad).delay(0.1s).onComplete([this] { fall(); });
///
/// A reference to it is good only until the end of the frame; keep its `id` instead.
class Tween {
public:
    Tween& delay(Seconds wait);
    Tween& ease(Ease shape);
    /// Runs on real time, so that it goes on while the game stands still.
    Tween& unscaled(bool on = true);
    /// Runs after the last value is set. Not called if the tween is killed or its owner is destroyed.
    Tween& onComplete(std::function<void()> done);
    TweenId id() const { return id_; }

private:
    friend class Tweens;

    TweenId id_ = TweenId::None;
    Ref<Object> owner_;
    std::int64_t madeInFrame_ = 0;  ///< it starts with the next, so that it takes exactly its time
    double duration_ = 0;           ///< seconds, like the other two
    double delay_ = 0;
    double elapsed_ = 0;  ///< in double, so that 60 frames make a second exactly
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool started_ = false;
    bool over_ = false;
    std::function<void()> begin_;             ///< reads where the value starts from, once the delay has passed
    std::function<void(float share)> apply_;  ///< with the eased share of the time
    std::function<void()> done_;
};

/// Anything whose alpha can be read and set, through calls or as the alpha of its colour: an image, a text.
template <class T>
concept HasAlphaCalls = requires(T& target, float alpha) {
    { target.alpha() } -> std::convertible_to<float>;
    target.setAlpha(alpha);
};
template <class T>
concept Fadable = HasAlphaCalls<T> || requires(T& target) {
    { target.color.a } -> std::convertible_to<float>;
};

/// Runs every tween of the world in the animation pass, on game time unless a tween says otherwise.
/// Each tween belongs to an object and dies with it. Targets are read when a tween starts, after its delay.
class Tweens : public Service {
public:
    explicit Tweens(World& world) : world_(world) {}

    Tween& move(Object& object, Vec3 to, Seconds duration);
    Tween& moveX(Object& object, float to, Seconds duration) { return moveAxis(object, 0, to, duration); }
    Tween& moveY(Object& object, float to, Seconds duration) { return moveAxis(object, 1, to, duration); }
    Tween& moveZ(Object& object, float to, Seconds duration) { return moveAxis(object, 2, to, duration); }
    Tween& moveLocal(Object& object, Vec3 to, Seconds duration);
    /// To local Euler angles in degrees, turning the shorter way.
    Tween& rotate(Object& object, Vec3 to, Seconds duration);
    Tween& scale(Object& object, Vec3 to, Seconds duration);
    /// Shakes the local position by up to `amount` and comes back to where it was: `vibrato` swings in all, each
    /// swing past the start reaching `elasticity` of the one before it, and the whole dying away.
    Tween& punchPosition(Object& object, Vec3 amount, Seconds duration, int vibrato = 10, float elasticity = 1);
    Tween& punchScale(Object& object, Vec3 amount, Seconds duration, int vibrato = 10, float elasticity = 1);
    /// Any number, from `from` to `to`, through `set`.
    Tween& value(Object& owner, float from, float to, Seconds duration, std::function<void(float)> set);

    /// Fades the alpha of a component to `to`.
    template <class T>
    requires Fadable<T> && std::derived_from<T, Entity> Tween& fade(T& target, float to, Seconds duration) {
        Tween& tween = value(target.object(), 0, to, duration, {});
        auto from = std::make_shared<float>(0);
        tween.begin_ = [link = Ref<T>(target), from] {
            if constexpr (HasAlphaCalls<T>) {
                *from = link->alpha();
            } else {
                *from = link->color.a;
            }
        };
        tween.apply_ = [link = Ref<T>(target), from, to](float share) {
            const float alpha = *from + (to - *from) * share;
            if constexpr (HasAlphaCalls<T>) {
                link->setAlpha(alpha);
            } else {
                link->color.a = alpha;
            }
        };
        return tween;
    }

    /// Stops a tween where it stands; with `complete`, at its end, calling its completion first.
    void kill(TweenId id, bool complete = false);
    /// Every tween that belongs to `owner`.
    void killAll(const Object& owner, bool complete = false);
    bool running(TweenId id) const;
    int count() const { return static_cast<int>(tweens_.size()); }

private:
    void animate() override;

    Tween& make(Object& owner, Seconds duration);
    /// Reads where the object starts through `read` once the delay has passed, then sets it through `write` from
    /// that start and the eased share.
    template <class Value, class Read, class Write>
    Tween& fromStart(Object& object, Seconds duration, Read read, Write write);
    Tween& moveAxis(Object& object, int axis, float to, Seconds duration);
    Tween& punch(Object& object, Vec3 amount, Seconds duration, int vibrato, float elasticity, bool scale);
    void finish(Tween& tween);

    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::uint64_t lastId_ = 0;
};

}  // namespace vx
