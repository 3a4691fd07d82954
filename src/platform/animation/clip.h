#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/seconds.h"
#include "platform/scene/object.h"

namespace vx {

/// What a clip does once its time passes its length.
enum class Wrap : std::uint8_t {
    Once,  ///< plays to the end, holds the last pose and stops
    Loop,
    PingPong,      ///< forth, then back, then forth again
    ClampForever,  ///< holds the last pose and goes on playing
};

/// How a track finds its value between two keys.
enum class Interpolation : std::uint8_t {
    Linear,
    Smooth,  ///< a curve through the keys with no corner at any of them, flat at the ends of a clip that stops
};

/// What a track drives on its object.
enum class Channel : std::uint8_t { Position, Rotation, Scale, Field };

template <class Value>
struct Keyframe {
    float time;  ///< seconds from the start of the clip
    Value value;
};

/// Sets a number that a component of the target exposes: a light's intensity, an image's alpha.
using FieldSetter = std::function<void(Object& target, float value)>;

/// One value keyed over time, on one object at or below the object that plays the clip.
struct Track {
    std::string path;  ///< child names from the playing object down, "Hips/Spine/Chest"; empty for that object
    Channel channel = Channel::Position;
    Interpolation interpolation = Interpolation::Smooth;
    std::string field;  ///< tells the fields of one object apart, so that clips that key the same one blend
    FieldSetter setter;
    std::vector<float> times;  ///< ascending
    std::vector<Vec4> values;  ///< xyz for positions and scales, quaternions as (x, y, z, w), x alone for fields
};

/// A timed call by name; see `ClipEvents`.
struct ClipEvent {
    float time;  ///< seconds from the start of the clip
    std::string name;
};

/// Motion made by the game's own code: a walk cycle, a rifle's bolt, a door that swings.
/// Build it once, then share it as a `ClipPtr`; it never changes after that.
///
///     auto walk = std::make_shared<Clip>("Walk", 1s, Wrap::Loop);
///     walk->rotation("Hips/LeftLeg", {{0, {30, 0, 0}}, {0.5f, {-30, 0, 0}}, {1, {30, 0, 0}}});
class Clip {
public:
    /// `length` must be positive.
    Clip(std::string name, Seconds length, Wrap wrap = Wrap::Once);

    Clip& position(std::string_view path, const std::vector<Keyframe<Vec3>>& keys,
                   Interpolation interpolation = Interpolation::Smooth);
    /// Keys in Euler degrees. Each key turns the shorter way from the one before, so a turn of more than 180 degrees
    /// needs keys in between.
    Clip& rotation(std::string_view path, const std::vector<Keyframe<Vec3>>& keys,
                   Interpolation interpolation = Interpolation::Smooth);
    Clip& scale(std::string_view path, const std::vector<Keyframe<Vec3>>& keys,
                Interpolation interpolation = Interpolation::Smooth);
    Clip& field(std::string_view path, std::string_view field, FieldSetter setter,
                const std::vector<Keyframe<float>>& keys, Interpolation interpolation = Interpolation::Linear);
    /// A field set through a member of the first `T` on the object: `field<Light>("Lamp", &Light::setIntensity, ...)`.
    template <class T>
    Clip& field(std::string_view path, std::string_view field, void (T::*set)(float),
                const std::vector<Keyframe<float>>& keys, Interpolation interpolation = Interpolation::Linear) {
        return this->field(
            path, field,
            [set](Object& target, float value) {
                if (T* component = target.find<T>().get()) (component->*set)(value);
            },
            keys, interpolation);
    }
    /// Calls the handler named `name` whenever playback passes `at`.
    Clip& event(Seconds at, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  ///< seconds
    Wrap wrap() const { return wrap_; }
    bool loops() const { return wrap_ == Wrap::Loop || wrap_ == Wrap::PingPong; }
    const std::vector<Track>& tracks() const { return tracks_; }

    /// The moment within the clip that `time` seconds of playback show, by its wrap.
    float localTime(float time) const;
    /// The value of track `index` at a moment within the clip.
    Vec4 sample(std::size_t index, float localTime) const;
    /// Calls `raise` for each event that playback passes on its way from `from` to `to`, either way; a moment is
    /// passed when it lies in [from, to), or in [from, to] when `toEnd` says that playback stops at `to`.
    void eventsBetween(float from, float to, bool toEnd, const std::function<void(const std::string&)>& raise) const;

private:
    Clip& addTrack(std::string_view path, Channel channel, Interpolation interpolation, std::vector<float> times,
                   std::vector<Vec4> values);

    std::string name_;
    float length_;
    Wrap wrap_;
    std::vector<Track> tracks_;
    std::vector<ClipEvent> events_;  ///< by time
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace vx
