#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/base/seconds.h"

namespace vx {

/// The clocks of a run, in seconds. Real time advances by `realDelta` each frame, game time by that times `scale`.
class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float realDelta = 1.0f / framesPerSecond;
    using Date = std::chrono::system_clock::time_point;

    float scale = 1;             ///< survives scene loads; 0 stands the game still
    float physicsDelta = 0.02f;  ///< game time between physics steps

    float delta() const { return static_cast<float>(delta_); }  ///< game time of this frame
    double now() const { return now_; }                         ///< game time since launch
    double sinceLoad() const { return now_ - loadedAt_; }       ///< game time since the scene was loaded
    double realNow() const { return static_cast<double>(frame_) / framesPerSecond; }
    std::int64_t frame() const { return frame_; }
    bool stopped() const { return scale <= 0 || held_; }

    /// The wall clock: the device's, until `setDate` replaces it with one that advances with the frames.
    Date date() const { return launchDate_ ? *launchDate_ + sinceLaunch() : std::chrono::system_clock::now(); }
    void setDate(Date date) { launchDate_ = date - sinceLaunch(); }

private:
    friend class World;

    Date::duration sinceLaunch() const { return std::chrono::round<Date::duration>(Seconds{realNow()}); }

    double delta_ = 0;
    double now_ = 0;
    double loadedAt_ = 0;
    std::int64_t frame_ = 0;
    bool held_ = false;
    std::optional<Date> launchDate_;
};

}  // namespace vx
