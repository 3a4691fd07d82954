#pragma once

#include "platform/render/mesh_builder.h"

/// The looks of the soldier arenas that nothing meets: what stands beyond their walls, the ground's markings and the
/// walls' dress. All is drawn in the arena's own frame, whose walls stand `half` units either side of its centre.
namespace vx::soldier {

/// The ground under and round the arena, with the marks that let distance and speed read.
void addGround(MeshBuilder& m, int band, Color ground, float half);
/// One length of the wall round the arena: `centre` and `size` are those of its solid box. Its posts and trim go to
/// `flat`, the box that already throws the wall's shadow to `m`.
void addPerimeterWall(MeshBuilder& m, MeshBuilder& flat, int band, Vec3 centre, Vec3 size, Color wall);
/// Dress at the foot of a piece of cover that stands at `at`, turned `turn` degrees: ferns in the forest, drifts on
/// the snow, scrub in the desert. It stays below the cover's top, so that it hides nothing the cover does not, and
/// goes to a builder drawn without shadows.
void addCoverDressing(MeshBuilder& m, int band, Vec3 at, float turn);
/// What rises beyond the walls: cranes and a ship, houses and mesas, pines and peaks, forest, or a lit street.
/// `flat` gathers what throws no shadow worth the drawing: the skyline, too far off to shade the arena, and the
/// low growth.
void addScenery(MeshBuilder& m, MeshBuilder& flat, int band, float half);

}  // namespace vx::soldier
