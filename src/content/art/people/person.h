#pragma once

#include <string_view>

#include "content/art/model.h"
#include "content/art/people/joints.h"
#include "content/art/people/person_look.h"

namespace vx::art {

/// A jointed person, its joints named as in `joints::table`, standing on its root's origin and facing +Z in its rest
/// pose. Meshes that take one colour are white and tinted, so that every person shares them; the head, the chest and
/// the hips carry several colours and are shared by every person who looks the same there.
Part personModel(const PersonLook& look);

/// The model of something held in a hand, with its grip at the origin in the hand's frame. The body of a bag,
/// briefcase, cash bag or umbrella takes `color`; a mesh is shared by every colour.
Part propModel(Prop prop, Color color);
Part propModel(Prop prop);

/// A prop standing on its base at the origin, as a bag that is put down or waits on a bench to be picked up.
Part standingProp(Prop prop, Color color);

/// Makes the person's objects under `parent` and returns its root, named `name`.
Object& spawnPerson(Object& parent, const PersonLook& look, std::string_view name);

/// Where each joint sits in its parent's frame in the rest pose, for a build.
Vec3 restPosition(Build build, joints::Joint joint);

}  // namespace vx::art
