#pragma once

namespace vx {

class Animation;
class Object;

namespace stage {

/// The rifle's own clips, on the object that holds it: "Idle" (it breathes a little), "Bolt" (the bolt turns up,
/// comes back, goes home and turns down) and "Reload" (the magazine drops out and a full one goes in).
void addActionClips(Animation& clips, Object& holder);

/// The model's clips, which the HUD and the intro play: "Reload" (the rifle dips while the hands change magazines)
/// and "StartGunAnimation" (the rifle is raised into view).
void addModelClips(Animation& clips, Object& model);

}  // namespace stage
}  // namespace vx
