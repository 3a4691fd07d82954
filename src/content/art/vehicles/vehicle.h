#pragma once

#include "content/art/model.h"

namespace vx::art {

enum class Vehicle { Sedan, Taxi, Limousine, Van, MediaVan, PoliceCar, Truck, Motorbike, Helicopter };

/// The moving parts of vehicles, children of the root by these names.
namespace vehicle_parts {
inline constexpr std::string_view body = "Body";
/// Wheels are "Wheel" plus FL, FR, RL, RR (and ML, MR on a truck): front or rear (or middle), left or right.
inline constexpr std::string_view wheel = "Wheel";
inline constexpr std::string_view seat = "Seat";  ///< where a rider sits on a motorbike
inline constexpr std::string_view mainRotor = "MainRotor";
inline constexpr std::string_view tailRotor = "TailRotor";
inline constexpr std::string_view dish = "Dish";
}  // namespace vehicle_parts

/// A vehicle facing +Z, its wheels on the ground at Y = 0 and its middle at the origin; `paint` colours the body of
/// those that come in many colours (sedan, van, truck, motorbike, helicopter).
Part vehicleModel(Vehicle kind, Color paint);

}  // namespace vx::art
