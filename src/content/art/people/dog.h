#pragma once

#include <string_view>

#include "content/art/model.h"
#include "content/art/people/person_look.h"
#include "platform/animation/animator.h"

namespace vx::art {

/// The parameters of a dog's animator. Each is a bool that holds its state while true; barking wins over running,
/// as a dog stops to bark.
namespace dog_parameters {
inline constexpr std::string_view run = "Run";
inline constexpr std::string_view barking = "Barking";
}  // namespace dog_parameters

/// The parts of a dog that clips and scenes address, by their paths from its root.
namespace dog_parts {
inline constexpr std::string_view body = "Body";
inline constexpr std::string_view neck = "Body/Neck";
inline constexpr std::string_view head = "Body/Neck/Head";
inline constexpr std::string_view jaw = "Body/Neck/Head/Jaw";
inline constexpr std::string_view tail = "Body/Tail";
/// What the dog carries in its mouth, a child of the head by this name, to switch off when it is put down.
inline constexpr std::string_view carried = "Carried";
}  // namespace dog_parts

/// The ground speed at which the run's paws keep to the ground; a path mover should go at it.
inline constexpr float dogRunSpeed = 3.6f;

/// What a dog looks like and what it brings: `dog(palette::tan).carrying(Prop::Bag, palette::ink)`.
struct DogLook {
    Color coat = palette::tan;
    Color markings = palette::cream;  ///< the muzzle, chest and paws
    Color collar = palette::red;
    Prop carries = Prop::None;
    Color carriedColor = palette::white;

    DogLook& carrying(Prop prop, Color color) { return carries = prop, carriedColor = color, *this; }
    DogLook& carrying(Prop prop) { return carrying(prop, standardColor(prop)); }
};

inline DogLook dog(Color coat = palette::tan) { return DogLook{.coat = coat}; }

/// A medium dog on four jointed legs, standing on its root's origin and facing +Z, about 0.55 m at the shoulder.
Part dogModel(const DogLook& look);

/// Its animator: standing with a wagging tail, "Run" a gallop, "Barking" a bark with the head up.
ControllerPtr dogController();

/// A dog with its animator, ready for the scripts to set its parameters.
Object& spawnDog(Object& parent, const DogLook& look, std::string_view name);

}  // namespace vx::art
