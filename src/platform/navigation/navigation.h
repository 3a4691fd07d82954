#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/service.h"

namespace vx {

class NavAgent;
class World;
namespace navigation_detail {
struct Surface;
}

/// How the walkable surface is measured from the level's geometry; read when it is built.
struct NavSettings {
    float agentRadius = 0.5f;  ///< how far the surface keeps from walls and obstacles
    float agentHeight = 2;     ///< the headroom a place needs
    float maxClimb = 0.4f;     ///< the highest step
    float maxSlope = 45;       ///< degrees
    float cellSize = 0.25f;    ///< the finest detail; coarser on a large level, to bound the time to build
    bool useColliders = true;  ///< the still solid boxes and meshes of the scene count as level geometry too
};

/// The level's walkable surface and the agents that walk it. The scene hands it its geometry while it is built; the
/// surface is made when an agent first needs it after a scene load, or at `build`. Agents move with game time.
class Navigation : public Service {
public:
    explicit Navigation(World& world);
    ~Navigation() override;

    NavSettings settings;

    /// A solid box: its top can be walked on and its footprint cannot.
    void addBox(const Mat4& placement, Vec3 size);
    void addMesh(const Mesh& mesh, const Mat4& placement);
    /// Builds the surface from what was added since the last build, and forgets that. False if nothing is walkable.
    bool build();
    bool built() const;

    /// The nearest walkable point within `reach` of `point`.
    std::optional<Vec3> nearest(Vec3 point, float reach = 2) const;

    void animate() override;
    void sceneLoaded() override;

private:
    friend class NavAgent;

    void enter(NavAgent& agent);
    void leave(NavAgent& agent);
    void place(NavAgent& agent, Vec3 position);
    void request(NavAgent& agent);
    void halt(NavAgent& agent);
    void follow(NavAgent& agent, float dt);

    World& world_;
    std::unique_ptr<navigation_detail::Surface> surface_;
    std::vector<NavAgent*> agents_;
    bool stale_ = false;  ///< a scene was loaded since the surface was built
};

}  // namespace vx
