/*
 * Turns level geometry into a walkable surface with Recast and moves agents over it with a Detour
 * crowd. Boxes and meshes gather as triangles in the Surface, and `build` consumes them, together
 * with the scene's colliders, to make the mesh, the query and the crowd. From then on `animate`
 * runs the frame: it places agents that are new or were moved by hand, passes on their settings
 * and path requests, updates the crowd, and lets `follow` copy the results back to the objects. An
 * agent's `index_` is valid only for the present crowd, so it goes back to -1 whenever the surface
 * is dropped.
 */
#include "platform/navigation/navigation.h"

#include <glm/gtc/matrix_transform.hpp>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace vx {
namespace navigation_detail {

/// The built surface, the queries on it and the crowd that walks it.
struct Surface {
    // What the next build is made of.
    std::vector<float> vertices;
    std::vector<int> triangles;

    // These three exist together or not at all once `build` returns, so testing one of them tells
    // whether there is a surface.
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;

    ~Surface() { drop(); }
    void drop() {
        // The crowd and the query hold pointers to the mesh, so the mesh goes last. The free
        // functions accept null, and the exchange makes a second drop harmless.
        dtFreeCrowd(std::exchange(crowd, nullptr));
        dtFreeNavMeshQuery(std::exchange(query, nullptr));
        dtFreeNavMesh(std::exchange(mesh, nullptr));
    }
    void addTriangles(std::span<const Vec3> corners, std::span<const int> indices) {
        // Indices arrive counted from 0 within their own piece and are shifted past the vertices
        // already held: with 8 corners stored, `first` is 8 and index 2 becomes 10.
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vec3& corner : corners) vertices.insert(vertices.end(), {corner.x, corner.y, corner.z});
        for (const int index : indices) triangles.push_back(first + index);
    }
};

}  // namespace navigation_detail

namespace {

// The crowd's fixed capacity; `addAgent` gives -1 for an agent beyond it.
constexpr int maxAgents = 128;
constexpr float maxAgentRadius = 4;
constexpr int maxCellsAcross = 1200;     ///< a larger level is measured more coarsely
// Half extents of the search box, the same as `nearest` uses at its default reach of 2.
const float searchReach[3] = {2, 4, 2};  ///< how far a point may lie off the surface

/// The eight corners of a unit box about its centre, and its faces, each triangle turned out.
constexpr std::array<Vec3, 8> unitCorners{Vec3{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                          {-0.5f, 0.5f, -0.5f},      {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                          {0.5f, 0.5f, 0.5f},        {-0.5f, 0.5f, 0.5f}};
// The winding matters: Recast takes a triangle as ground only if its normal points up steeply
// enough, so a box turned the other way would lose its top.
constexpr std::array<int, 36> boxFaces{0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 3, 6, 2, 3, 7, 6,
                                       0, 1, 5, 0, 5, 4, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};

std::array<Vec3, 8> boxCorners(const Mat4& placement, Vec3 size) {
    std::array<Vec3, 8> corners;
    // The size is applied before the placement, in the box's own axes: size (2, 1, 4) puts the
    // first corner at (-1, -0.5, -2) before it is rotated and moved.
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = Vec3(placement * Vec4(unitCorners[i] * size, 1));
    return corners;
}

Vec3 toVec3(const float* v) { return {v[0], v[1], v[2]}; }

/// Turns `facing` toward `direction` by at most `degrees`.
Quat turnToward(Quat facing, Vec3 direction, float degrees) {
    const Quat target = lookRotation(direction);
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps a rounding excess from making `acos` return NaN. With 90 degrees to go and 2 allowed,
    // the slerp covers 2/90 of the way; with 0 to go the target is returned before any division.
    const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(facing, target)), 1.0f)));
    return apart <= degrees ? target : glm::slerp(facing, target, degrees / apart);
}

}  // namespace

Navigation::Navigation(World& world) : world_(world), surface_(std::make_unique<navigation_detail::Surface>()) {}

// Defined here because the header only declares `Surface`, and the `unique_ptr` needs the complete
// type to delete it.
Navigation::~Navigation() = default;

void Navigation::addBox(const Mat4& placement, Vec3 size) {
    surface_->addTriangles(boxCorners(placement, size), boxFaces);
}

void Navigation::addMesh(const Mesh& mesh, const Mat4& placement) {
    std::vector<Vec3> corners;
    corners.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) corners.emplace_back(placement * Vec4(vertex.position, 1));
    std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
    surface_->addTriangles(corners, indices);
}

bool Navigation::built() const { return surface_->mesh != nullptr; }

void Navigation::sceneLoaded() {
    // A scene that handed over geometry wants its surface now; one that did not gets the one from its colliders when
    // an agent first needs it. Either way nothing of the last scene's surface is left.
    if (!surface_->vertices.empty()) {
        build();
    } else {
        // The indices belong to the crowd about to be freed; at -1 the agents are placed afresh by
        // `animate` once there is a new one.
        for (NavAgent* agent : agents_) agent->index_ = -1;
        surface_->drop();
        stale_ = true;
    }
}

bool Navigation::build() {
    using navigation_detail::Surface;
    // Cleared before anything can fail. The old surface goes first too, so each failure below
    // leaves no surface rather than an outdated one.
    stale_ = false;
    for (NavAgent* agent : agents_) agent->index_ = -1;
    surface_->drop();
    if (settings.useColliders) {
        for (const Ref<BoxCollider>& box : world_.all<BoxCollider>()) {
            // A box attached to a body can move, and the surface is fixed once built, so only
            // boxes that stand still are taken; triggers block nobody.
            if (box->live() && !box->trigger && !box->attachedBody()) {
                // The centre is an offset in the object's own space, so it is applied first, to
                // the right of the object's matrix.
                addBox(box->object().matrix() * glm::translate(Mat4{1}, box->centre), box->size);
            }
        }
        for (const Ref<MeshCollider>& mesh : world_.all<MeshCollider>()) {
            if (mesh->live() && !mesh->trigger && mesh->mesh) {
                addMesh(*mesh->mesh, mesh->object().matrix() * glm::translate(Mat4{1}, mesh->centre));
            }
        }
    }
    Surface& surface = *surface_;
    // Taking the geometry out empties the store for the next build, even when this one fails.
    const std::vector<float> vertices = std::exchange(surface.vertices, {});
    const std::vector<int> triangles = std::exchange(surface.triangles, {});
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    if (triangleCount == 0) return false;

    rcConfig config{};
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    const float across = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
    // Up to 300 units across, the default cell of 0.25 holds; a level 600 across gets 600 / 1200 =
    // 0.5. This bounds the grid to about 1200 cells a side.
    config.cs = std::max(settings.cellSize, across / maxCellsAcross);
    config.ch = std::min(config.cs * 0.5f, 0.1f);
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast wants these limits in cells. Height and radius round up and climb rounds down, so
    // that rounding errs toward less walkable ground. With the defaults `cs` is 0.25 and `ch` 0.1,
    // which gives a height of 20, a climb of 4 and a radius of 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Region areas count cells: at a cell of 0.25, 64 cells are 4 square units. Smaller isolated
    // patches are discarded, and regions under the merge size are joined to neighbours where
    // possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    // Each stage's product is freed as soon as the next one is made.
    const auto freeHeightfield = [](rcHeightfield* each) { rcFreeHeightField(each); };
    const auto freeCompact = [](rcCompactHeightfield* each) { rcFreeCompactHeightfield(each); };
    const auto freeContours = [](rcContourSet* each) { rcFreeContourSet(each); };
    const auto freePolygons = [](rcPolyMesh* each) { rcFreePolyMesh(each); };
    const auto freeDetail = [](rcPolyMeshDetail* each) { rcFreePolyMeshDetail(each); };
    std::unique_ptr<rcHeightfield, decltype(freeHeightfield)> solid(rcAllocHeightfield(), freeHeightfield);
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return false;
    }
    // Zero means not walkable; the marking below only raises triangles that are flat enough, so
    // walls and undersides stay at 0 and still act as obstacles.
    std::vector<unsigned char> areas(triangleCount, 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                              *solid, config.walkableClimb)) {
        return false;
    }
    // The filters run in this order on the rasterized spans: low obstacles within a climb of the
    // ground become walkable, then spans beside too great a drop are ruled out, then those without
    // enough headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, decltype(freeCompact)> compact(rcAllocCompactHeightfield(), freeCompact);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return false;
    }
    solid.reset();
    // Shrinks the walkable area by the agent's radius, so that paths can treat an agent as a point
    // and still keep it clear of walls. This has to come before the regions are made from what is
    // left.
    rcErodeWalkableArea(&context, config.walkableRadius, *compact);
    // The regions are grown from the distance field, so it must be built first.
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return false;
    }
    std::unique_ptr<rcContourSet, decltype(freeContours)> contours(rcAllocContourSet(), freeContours);
    if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) return false;
    std::unique_ptr<rcPolyMesh, decltype(freePolygons)> polygons(rcAllocPolyMesh(), freePolygons);
    if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) return false;
    std::unique_ptr<rcPolyMeshDetail, decltype(freeDetail)> detail(rcAllocPolyMeshDetail(), freeDetail);
    // Samples heights from the compact heightfield again, which is why that one is kept until
    // here.
    if (!rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail)) {
        return false;
    }
    if (polygons->npolys == 0) return false;
    // Detour's default filter passes a polygon only if it has some flag set, so a walkable polygon
    // left at 0 would be invisible to searches and paths.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in `config`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    // The polygon vertices are stored as cell steps from `bmin`, so the bounds and the two cell
    // sizes must be those the polygons were built with.
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;

    surface.mesh = dtAllocNavMesh();
    // With this flag the mesh owns `data` and frees it with the tile. When `init` fails it has not
    // taken it over, so it is freed here.
    if (dtStatusFailed(surface.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        surface.drop();
        return false;
    }
    surface.query = dtAllocNavMeshQuery();
    surface.crowd = dtAllocCrowd();
    // The query may visit up to 2048 nodes in a search. It serves the lookups made here; the crowd
    // creates its own from the mesh.
    if (dtStatusFailed(surface.query->init(surface.mesh, 2048)) ||
        !surface.crowd->init(maxAgents, maxAgentRadius, surface.mesh)) {
        surface.drop();
        return false;
    }
    return true;
}

std::optional<Vec3> Navigation::nearest(Vec3 point, float reach) const {
    if (!surface_->query) return std::nullopt;
    // The search covers a box, not a ball: a reach of 2 looks 2 to each side and 4 up and down.
    const float extents[3] = {reach, reach * 2, reach};
    dtPolyRef polygon = 0;
    float found[3];
    const dtQueryFilter filter;
    surface_->query->findNearestPoly(&point.x, extents, &filter, &polygon, found);
    // Polygon reference 0 means nothing was in the box, and `found` is then not to be read.
    if (!polygon) return std::nullopt;
    return toVec3(found);
}

// Agents

void Navigation::enter(NavAgent& agent) {
    agents_.push_back(&agent);
    agent.placedVersion_ = agent.object().poseVersion() - 1;  // so that it is placed where its object stands
}

void Navigation::leave(NavAgent& agent) {
    // Only the crowd's share of the agent is undone; its destination stays, so `place` can ask for
    // the path again when it is enabled once more.
    std::erase(agents_, &agent);
    if (agent.index_ >= 0 && surface_->crowd) surface_->crowd->removeAgent(agent.index_);
    agent.index_ = -1;
    agent.velocity_ = {};
}

void Navigation::place(NavAgent& agent, Vec3 position) {
    dtCrowd& crowd = *surface_->crowd;
    // A crowd agent cannot simply be moved, so it is removed and added again, which also loses its
    // path.
    if (agent.index_ >= 0) crowd.removeAgent(agent.index_);
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = agent.radius * 12;
    params.pathOptimizationRange = agent.radius * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 3;
    params.separationWeight = 2;
    const Vec3 at = nearest(position).value_or(position);
    agent.index_ = crowd.addAgent(&at.x, &params);
    agent.velocity_ = {};
    // The crowd is full. The index stays negative, so `animate` tries again on the next frame.
    if (agent.index_ < 0) return;
    agent.object().setPosition(at);
    // Read after the position is set, so that this move is not mistaken for one made by hand,
    // which would place the agent again each frame.
    agent.placedVersion_ = agent.object().poseVersion();
    if (agent.hasDestination_ && !agent.arrived_) agent.wantsPath_ = true;
}

void Navigation::request(NavAgent& agent) {
    // Cleared whether or not a polygon is found, so a destination far off the surface does not
    // cost a search every frame.
    agent.wantsPath_ = false;
    agent.remaining_ = 0;
    agent.arrived_ = false;
    dtPolyRef polygon = 0;
    float found[3];
    surface_->query->findNearestPoly(&agent.destination_.x, searchReach, surface_->crowd->getFilter(0), &polygon,
                                     found);
    if (polygon) surface_->crowd->requestMoveTarget(agent.index_, polygon, found);
}

void Navigation::halt(NavAgent& agent) {
    if (agent.index_ < 0 || !surface_->crowd) return;
    surface_->crowd->resetMoveTarget(agent.index_);
    dtCrowdAgent& state = *surface_->crowd->getEditableAgent(agent.index_);
    // Without this the crowd would slow the agent only at its acceleration: from 3.5 units a
    // second at 8, it would glide on for about 0.44 seconds.
    for (float* each : {state.vel, state.nvel, state.dvel}) each[0] = each[1] = each[2] = 0;
    agent.velocity_ = {};
}

void Navigation::animate() {
    const float dt = world_.time().delta();
    if (dt <= 0 || agents_.empty()) return;  // agents stand still while game time does
    if (stale_ || !surface_->crowd) {
        if (stale_ || !surface_->vertices.empty() || settings.useColliders) build();
        stale_ = false;
        if (!surface_->crowd) return;
    }
    dtCrowd& crowd = *surface_->crowd;
    for (NavAgent* agent : agents_) {
        // A pose version other than the one last recorded means something else moved the object,
        // so the agent starts again from there.
        if (agent->index_ < 0 || agent->object().poseVersion() != agent->placedVersion_) {
            place(*agent, agent->object().position());
        }
        if (agent->index_ < 0) continue;
        // Starts from a copy of the present parameters, so that those not set here, such as the
        // avoidance flags, keep their values.
        dtCrowdAgentParams params = crowd.getAgent(agent->index_)->params;
        params.maxSpeed = agent->speed;
        params.maxAcceleration = agent->acceleration;
        params.radius = agent->radius;
        params.height = agent->height;
        crowd.updateAgentParameters(agent->index_, &params);
        // Asked before the crowd's update, so planning starts in this frame. While stopped, the
        // wish waits for `resume`.
        if (agent->wantsPath_ && !agent->stopped_) request(*agent);
    }
    crowd.update(dt, nullptr);
    for (NavAgent* agent : agents_) {
        if (agent->index_ >= 0) follow(*agent, dt);
    }
}

void Navigation::follow(NavAgent& agent, float dt) {
    const dtCrowdAgent& state = *surface_->crowd->getAgent(agent.index_);
    const Vec3 position = toVec3(state.npos);
    Object& object = agent.object();
    object.setPosition(position);
    // The crowd can still nudge a standing agent away from its neighbours; that is not reported as
    // walking and does not turn it.
    agent.velocity_ = agent.stopped_ || agent.arrived_ ? Vec3{} : toVec3(state.vel);
    // Below this speed the direction is too unsteady to face. At 120 degrees a second, a frame of
    // 1/60 second turns it by at most 2.
    if (agent.updateRotation && glm::length(flat(agent.velocity_)) > 0.1f) {
        object.setRotation(turnToward(object.rotation(), flat(agent.velocity_), agent.angularSpeed * dt));
    }
    agent.placedVersion_ = object.poseVersion();

    // Planning can take several updates; until the target is valid, `remaining_` stays as it was.
    if (state.targetState != DT_CROWDAGENT_TARGET_VALID || agent.stopped_ || agent.arrived_) return;
    // The way left: through the corners ahead, then straight on from the last one to the target.
    float remaining = 0;
    Vec3 from = position;
    for (int i = 0; i < state.ncorners; ++i) {
        const Vec3 corner = toVec3(&state.cornerVerts[i * 3]);
        remaining += glm::distance(from, corner);
        from = corner;
    }
    // The crowd looks only a few corners ahead. With corners at 3 and then 4 units further, the
    // way is 7 if the last one ends the path; otherwise the straight distance from there to the
    // target is added.
    const bool ends = state.ncorners > 0 && (state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!ends) remaining += glm::distance(from, toVec3(state.targetPos));
    agent.remaining_ = remaining;
    // The floor of 0.05 lets an agent with a stopping distance of 0 arrive, since it will hardly
    // ever land on the exact point.
    if (remaining <= std::max(agent.stoppingDistance, 0.05f)) {
        agent.arrived_ = true;
        halt(agent);
    }
}

// The agent's own calls

void NavAgent::onEnabled() { service<Navigation>().enter(*this); }

void NavAgent::onDisabled() {
    // The service may not be there, so it is looked up and tested.
    if (Navigation* navigation = world().findService<Navigation>()) navigation->leave(*this);
}

void NavAgent::setDestination(Vec3 point) {
    destination_ = point;
    hasDestination_ = true;
    // Only noted here; `animate` makes the request, so this works before there is a surface or a
    // place in the crowd.
    wantsPath_ = true;
    arrived_ = false;
    remaining_ = 0;
}

void NavAgent::stop() {
    stopped_ = true;
    if (Navigation* navigation = world().findService<Navigation>()) navigation->halt(*this);
}

void NavAgent::resume() {
    // Resuming an agent that was not stopped does nothing, which spares a needless new path.
    if (!std::exchange(stopped_, false)) return;
    if (hasDestination_ && !arrived_) wantsPath_ = true;
}

void NavAgent::warp(Vec3 position) {
    object().setPosition(position);
    Navigation& navigation = service<Navigation>();
    // Without a place in the crowd, setting the position is enough: `animate` will place the agent
    // from there.
    if (index_ >= 0 && navigation.surface_->crowd) navigation.place(*this, position);
}

}  // namespace vx
