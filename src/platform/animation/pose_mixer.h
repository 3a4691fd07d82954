#pragma once

#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/ref.h"

namespace vx {

/// Private to the animation folder: sums the weighted poses of the clips that one object plays, and lays the result
/// on the objects that they drive. Where the weights of a frame add up to less than 1, the rest is the pose that the
/// object already had, so that a clip fades in from wherever the last one left it.
class PoseMixer {
public:
    /// Finds the objects that the clip's tracks drive, below `root`. Returns the binding's number for `add`.
    int bind(Object& root, const ClipPtr& clip);
    /// Adds `clip` as it stands at `localTime`, counted by `weight`.
    void add(int binding, float localTime, float weight);
    /// Sets every driven object, and clears the sums for the next frame.
    void apply();

private:
    struct Target {
        Ref<Object> object;
        Channel channel;
        const Track* track;  ///< the first that drives it, for the field's setter
        Vec4 sum{0};
        float weight = 0;
    };
    struct Binding {
        ClipPtr clip;              ///< kept, since the targets point into its tracks
        std::vector<int> targets;  ///< for each track; -1 where its object is missing
    };

    int targetFor(Object& object, const Track& track);

    std::vector<Target> targets_;
    std::vector<Binding> bindings_;
};

}  // namespace vx
