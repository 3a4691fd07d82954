#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/service.h"

namespace vx {

class Camera;
class MeshRenderer;
class Sun;
class ParticleEmitter;
class Trail;
class Lamp;

/// Everything that the renderer draws, as it comes alive and goes. The components enter and leave by themselves.
class Drawables : public Service {
public:
    Roster<Camera> cameras;
    Roster<MeshRenderer> meshes;  ///< moving ones
    Roster<MeshRenderer> statics;
    Roster<Sun> suns;
    Roster<ParticleEmitter> emitters;
    Roster<Trail> trails;
    Roster<Lamp> lamps;

    /// Changes whenever a static renderer comes or goes, which means merging them again.
    std::uint64_t staticVersion() const { return staticVersion_; }
    void staticsChanged() { ++staticVersion_; }

private:
    std::uint64_t staticVersion_ = 0;
};

}  // namespace vx
