/*
 * Stores keyframed tracks and timed events, and works out what a track is worth at a moment and
 * which events a step of time passes. The typed builders turn their keys into parallel arrays of
 * times and Vec4 values for addTrack(), so that sampling handles one value type. localTime() folds
 * running playback time into the clip's length for sample(), while eventsBetween() takes the
 * unfolded times and finds the repeats itself.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace vx {
namespace {

Vec4 asVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }

// Hermite weights at `s` in [0, 1] for the start value, start slope, end value and end slope.
Vec4 hermite(float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return {2 * s3 - 3 * s2 + 1, s3 - 2 * s2 + s, -2 * s3 + 3 * s2, s3 - s2};
}

}  // namespace

Clip::Clip(std::string name, Seconds length, Wrap wrap)
    : name_(std::move(name)), length_(static_cast<float>(length.count())), wrap_(wrap) {
    // Written as a negation so that NaN is refused too; localTime() and eventsBetween() divide by
    // the length.
    if (!(length_ > 0)) throw std::invalid_argument(fmt::format("the clip \"{}\" needs a positive length", name_));
}

Clip& Clip::addTrack(std::string_view path, Channel channel, Interpolation interpolation, std::vector<float> times,
                     std::vector<Vec4> values) {
    if (times.empty()) throw std::invalid_argument(fmt::format("a track of the clip \"{}\" has no keys", name_));
    // Equal times pass, and between inner keys they make a jump: sample() uses the later key from
    // that moment on. `values` needs one entry per time, since both are read with the same index.
    if (!std::ranges::is_sorted(times)) {
        throw std::invalid_argument(fmt::format("the keys of \"{}\" in the clip \"{}\" are out of order", path, name_));
    }
    Track& track = tracks_.emplace_back();
    track.path = path;
    track.channel = channel;
    track.interpolation = interpolation;
    track.times = std::move(times);
    track.values = std::move(values);
    return *this;
}

Clip& Clip::position(std::string_view path, const std::vector<Keyframe<Vec3>>& keys, Interpolation interpolation) {
    std::vector<float> times;
    std::vector<Vec4> values;
    for (const auto& [time, value] : keys) {
        times.push_back(time);
        values.emplace_back(value, 0);
    }
    return addTrack(path, Channel::Position, interpolation, std::move(times), std::move(values));
}

Clip& Clip::scale(std::string_view path, const std::vector<Keyframe<Vec3>>& keys, Interpolation interpolation) {
    position(path, keys, interpolation);
    // addTrack() appends, so back() is the track that position() has just made.
    tracks_.back().channel = Channel::Scale;
    return *this;
}

Clip& Clip::rotation(std::string_view path, const std::vector<Keyframe<Vec3>>& keys, Interpolation interpolation) {
    std::vector<float> times;
    std::vector<Vec4> values;
    for (const auto& [time, degrees] : keys) {
        Vec4 q = asVec4(fromEuler(degrees));
        // Each key on the same side as the one before, so that blending the four numbers turns the shorter way.
        if (!values.empty() && glm::dot(q, values.back()) < 0) q = -q;
        times.push_back(time);
        values.push_back(q);
    }
    return addTrack(path, Channel::Rotation, interpolation, std::move(times), std::move(values));
}

Clip& Clip::field(std::string_view path, std::string_view field, FieldSetter setter,
                  const std::vector<Keyframe<float>>& keys, Interpolation interpolation) {
    std::vector<float> times;
    std::vector<Vec4> values;
    for (const auto& [time, value] : keys) {
        times.push_back(time);
        values.emplace_back(value, 0, 0, 0);
    }
    addTrack(path, Channel::Field, interpolation, std::move(times), std::move(values));
    tracks_.back().field = field;
    tracks_.back().setter = std::move(setter);
    return *this;
}

Clip& Clip::event(Seconds at, std::string name) {
    const ClipEvent added{static_cast<float>(at.count()), std::move(name)};
    // upper_bound puts an event after those at the same time, so they keep the order in which they
    // were added.
    events_.insert(std::ranges::upper_bound(events_, added.time, {}, &ClipEvent::time), added);
    return *this;
}

float Clip::localTime(float time) const {
    switch (wrap_) {
        case Wrap::Once:
        case Wrap::ClampForever: return std::clamp(time, 0.0f, length_);
        case Wrap::Loop: {
            // fmod keeps the sign of `time`, so negative times need the shift: with length 1,
            // -0.25 becomes 0.75.
            const float t = std::fmod(time, length_);
            return t < 0 ? t + length_ : t;
        }
        case Wrap::PingPong: {
            float t = std::fmod(time, 2 * length_);
            if (t < 0) t += 2 * length_;
            // The second half of the double period runs back: with length 2, time 3 gives 1.
            return t > length_ ? 2 * length_ - t : t;
        }
    }
    return time;
}

Vec4 Clip::sample(std::size_t index, float localTime) const {
    const Track& track = tracks_[index];
    const std::vector<float>& times = track.times;
    const std::vector<Vec4>& values = track.values;
    const std::size_t count = times.size();
    if (count == 1 || localTime <= times.front()) return values.front();
    if (localTime >= times.back()) return values.back();

    // The early returns leave localTime strictly between the first and last keys, so `next` is at
    // least 1 and in range.
    const std::size_t next = static_cast<std::size_t>(std::ranges::upper_bound(times, localTime) - times.begin());
    const std::size_t last = next - 1;
    const float span = times[next] - times[last];
    const float s = span > 0 ? (localTime - times[last]) / span : 1;
    if (track.interpolation == Interpolation::Linear) {
        if (track.channel == Channel::Rotation) {
            const auto toQuat = [](Vec4 v) { return Quat{v.w, v.x, v.y, v.z}; };
            return asVec4(glm::slerp(toQuat(values[last]), toQuat(values[next]), s));
        }
        return glm::mix(values[last], values[next], s);
    }

    // Catmull-Rom slopes for keys at uneven times. A looping clip whose first and last keys stand at its two ends
    // carries the slope across the seam; elsewhere the ends are flat, so motion settles there.
    const bool seamless = wrap_ == Wrap::Loop && count > 2 && times.front() <= 0 && times.back() >= length_;
    const auto slope = [&](std::size_t i) -> Vec4 {
        if (i > 0 && i + 1 < count) return (values[i + 1] - values[i - 1]) / (times[i + 1] - times[i - 1]);
        if (!seamless) return Vec4{0};
        // The first and last rotations may be the same turn with opposite signs. `side` flips the
        // neighbour across the seam to match, or the slope would be taken between opposite signs.
        const float side = glm::dot(values.front(), values.back()) < 0 ? -1.0f : 1.0f;
        const float across = times[1] + (length_ - times[count - 2]);
        return i == 0 ? (values[1] - values[count - 2] * side) / across
                      : (values[1] * side - values[count - 2]) / across;
    };
    const Vec4 h = hermite(s);
    // Slopes are per second while the Hermite weights expect them per unit of s, hence the factor
    // span.
    return h.x * values[last] + h.y * span * slope(last) + h.z * values[next] + h.w * span * slope(next);
}

void Clip::eventsBetween(float from, float to, bool toEnd, const std::function<void(const std::string&)>& raise) const {
    if (events_.empty() || (from == to && !toEnd)) return;
    const bool forward = to >= from;
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const auto passed = [&](float moment) {
        // The start counts and the end doesn't, so an event on the border of two steps in one
        // direction is raised once, by the later step. toEnd adds the end for a clip that stops
        // there.
        if (forward) return moment >= from && (moment < to || (toEnd && moment <= to));
        return moment <= from && (moment > to || (toEnd && moment >= to));
    };
    // Every moment of playback that shows `base`, `period` apart, within [low, high].
    const auto repeats = [&](float base, float period, std::vector<float>& found) {
        // k starts at the first repeat not before `low`: with period 1, base 0.2 and a step from
        // 0.9 to 2.3, it starts at 1 and finds 1.2 and 2.2.
        for (float k = std::ceil((low - base) / period); base + k * period <= high; ++k) {
            if (passed(base + k * period)) found.push_back(base + k * period);
        }
    };

    struct Due {
        float moment;
        const std::string* name;
    };
    std::vector<Due> due;
    std::vector<float> moments;
    for (const ClipEvent& event : events_) {
        moments.clear();
        switch (wrap_) {
            case Wrap::Once:
            case Wrap::ClampForever:
                if (passed(event.time)) moments.push_back(event.time);
                break;
            case Wrap::Loop: repeats(event.time, length_, moments); break;
            case Wrap::PingPong:
                repeats(event.time, 2 * length_, moments);
                // An inner event shows again on the way back: with length 2, one at 0.5 comes at
                // 0.5 and 3.5 of each period of 4. At either end the mirrored moment coincides
                // with a plain repeat and would be raised twice.
                if (event.time > 0 && event.time < length_) repeats(2 * length_ - event.time, 2 * length_, moments);
                break;
        }
        for (const float moment : moments) due.push_back({moment, &event.name});
    }
    // Moments were gathered event by event, so a step that passes several needs them put in
    // playing order. The stable sort keeps events of the same moment in stored order.
    std::ranges::stable_sort(
        due, [forward](const Due& a, const Due& b) { return forward ? a.moment < b.moment : a.moment > b.moment; });
    for (const Due& each : due) raise(*each.name);
}

}  // namespace vx
