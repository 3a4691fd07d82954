/*
 * Answers questions about a curve by distance rather than by raw parameter, so that equal steps in
 * ratio cover nearly equal lengths. Each public query first lets refresh rebuild the cached
 * corners and the table of running distances if the points have changed. A ratio is then looked up
 * in that table, which gives a segment and a place within it, and curve evaluates the position
 * there. The caches are mutable, so even these const calls may write to them.
 */
#include "platform/animation/spline_path.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

// Enough that the length is right to a thousandth on a street corner.
constexpr int samplesPerSegment = 24;

// The centripetal form, which never loops or overshoots between points that lie close together.
Vec3 centripetal(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float along) {
    // Knots are spaced by the square root of the distance between points. The lower bound keeps
    // the divisors below above zero where two points coincide.
    const auto knot = [](Vec3 a, Vec3 b) { return std::max(std::sqrt(glm::distance(a, b)), 1e-4f); };
    const float t0 = 0;
    const float t1 = t0 + knot(p0, p1);
    const float t2 = t1 + knot(p1, p2);
    const float t3 = t2 + knot(p2, p3);
    // Only the stretch from t1 to t2 is drawn: 0 gives p1 and 1 gives p2, so the curve passes
    // through its points.
    const float t = t1 + (t2 - t1) * along;
    const Vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
    const Vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
    const Vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
    const Vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
    const Vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
    return (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
}

}  // namespace

void SplinePath::refresh() const {
    const Object& self = object();
    const bool byChildren = self.childCount() > 0;
    std::vector<std::uint32_t> versions{self.poseVersion()};
    for (const Object* child : self.children()) versions.push_back(child->poseVersion());
    // A changed number of children changes the length of the version list and so forces a rebuild
    // too. While there are children, edits to the object's own points are ignored.
    if (!table_.empty() && versions == versions_ && (byChildren || points == laidOut_)) return;
    versions_ = std::move(versions);
    laidOut_ = points;

    corners_.clear();
    if (byChildren) {
        for (const Object* child : self.children()) corners_.push_back(child->position());
    } else {
        for (const Vec3& point : points) corners_.push_back(self.toWorld(point));
    }
    // With no points at all the object's own position stands in, so that there is a first corner
    // to read.
    if (corners_.empty()) corners_.push_back(self.position());

    // The sample at distance 0 gives a path of one corner a length of 0, and gives the lookup a
    // lower neighbour for every distance.
    table_.assign(1, Sample{0, 0, 0});
    Vec3 last = corners_.front();
    for (int segment = 0; segment + 1 < std::ssize(corners_); ++segment) {
        for (int i = 1; i <= samplesPerSegment; ++i) {
            const float along = static_cast<float>(i) / samplesPerSegment;
            const Vec3 at = curve(segment, along);
            table_.push_back({table_.back().distance + glm::distance(last, at), segment, along});
            last = at;
        }
    }
}

Vec3 SplinePath::curve(int segment, float along) const {
    const int last = static_cast<int>(corners_.size()) - 1;
    const auto corner = [&](int i) { return corners_[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
    const Vec3 p1 = corner(segment);
    const Vec3 p2 = corner(segment + 1);
    // Beyond the ends, a mirrored point keeps the curve heading straight out of them.
    const Vec3 p0 = segment > 0 ? corner(segment - 1) : 2.0f * p1 - p2;
    const Vec3 p3 = segment + 2 <= last ? corner(segment + 2) : 2.0f * p2 - p1;
    if (p1 == p2) return p1;
    return centripetal(p0, p1, p2, p3, along);
}

float SplinePath::length() const {
    refresh();
    return table_.back().distance;
}

SplinePath::Sample SplinePath::sampleAt(float ratio) const {
    refresh();
    const float distance = clamp01(ratio) * table_.back().distance;
    // Finds the first sample strictly beyond the distance. The table starts at 0, so this is not
    // the first entry and the one before it exists; at ratio 1 there is none beyond, and the last
    // sample is the answer.
    const auto above = std::ranges::upper_bound(table_, distance, {}, &Sample::distance);
    if (above == table_.end()) return table_.back();
    const Sample& high = *above;
    const Sample& low = *(above - 1);
    const float span = high.distance - low.distance;
    const float share = span > 0 ? (distance - low.distance) / span : 0;
    // The first sample of a segment stands at the end of the one before.
    const float from = low.segment == high.segment ? low.along : 0;
    // If the lower sample ends segment 0 at 1 and the higher is 1/24 into segment 1, halfway
    // between them is 1/48 into segment 1.
    return {distance, high.segment, from + (high.along - from) * share};
}

Vec3 SplinePath::pointAt(float ratio) const {
    // This must come before corners_ is read, since it is what brings the corners up to date.
    const Sample at = sampleAt(ratio);
    return corners_.size() == 1 ? corners_.front() : curve(at.segment, at.along);
}

Vec3 SplinePath::directionAt(float ratio) const {
    const Sample at = sampleAt(ratio);
    if (corners_.size() == 1) return object().forward();
    constexpr float step = 1e-3f;
    // Both probes stay within the segment, so at its ends the difference is taken from one side
    // only.
    const Vec3 ahead = curve(at.segment, std::min(at.along + step, 1.0f));
    const Vec3 behind = curve(at.segment, std::max(at.along - step, 0.0f));
    return unitOrZero(ahead - behind);
}

}  // namespace vx
