#pragma once

#include "platform/scene/object.h"

namespace vx::second_menus {

/// What the parts of a rifle on show are tagged with.
enum class PartTags { None, Holders, Items };

/// A rifle model for the front ends: its body, then a child `partsName` holding, for each kind of part, a child named
/// "scope", "muzzle", "magazine" or "ammo" at the place where that kind fits, with its levels as children. With
/// `plainFirst` a first entry is the rifle's plain part, before the levels.
Object& rifleOnShow(Object& parent, int rifle, std::string_view partsName, PartTags tagged, bool plainFirst = false);

}  // namespace vx::second_menus
