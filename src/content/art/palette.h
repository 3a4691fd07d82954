#pragma once

#include "platform/base/color.h"

/// The colours of the city, warm and slightly muted like painted card, shared by every model so that they agree.
namespace vx::palette {

inline constexpr Color white = rgb(0xffffff);  ///< the colour of a mesh that is tinted when drawn
inline constexpr Color ink = rgb(0x23262b);    ///< near-black: eyes, tyres, gun steel
inline constexpr Color charcoal = rgb(0x3a3d42);
inline constexpr Color graphite = rgb(0x55585e);
inline constexpr Color grey = rgb(0x8a8d91);
inline constexpr Color silver = rgb(0xc4c7cb);
inline constexpr Color paper = rgb(0xf2ede4);
inline constexpr Color navy = rgb(0x2b3a55);
inline constexpr Color denim = rgb(0x4a6384);
inline constexpr Color sky = rgb(0x8fb8d8);
inline constexpr Color teal = rgb(0x2f7f7a);
inline constexpr Color olive = rgb(0x6b6b3f);
inline constexpr Color forest = rgb(0x3f6a45);
inline constexpr Color leaf = rgb(0x6f9a4a);
inline constexpr Color sand = rgb(0xd8c39a);
inline constexpr Color tan = rgb(0xb08a5a);
inline constexpr Color brown = rgb(0x6e4a30);
inline constexpr Color walnut = rgb(0x7a4a2a);
inline constexpr Color brick = rgb(0xb0583e);
inline constexpr Color terracotta = rgb(0xc8704a);
inline constexpr Color red = rgb(0xc23b32);
inline constexpr Color wine = rgb(0x7a2a36);
inline constexpr Color orange = rgb(0xe8792b);
inline constexpr Color amber = rgb(0xffb020);
inline constexpr Color mustard = rgb(0xd9a93a);
inline constexpr Color cream = rgb(0xf0e2c0);
inline constexpr Color rose = rgb(0xd98a8f);
inline constexpr Color plum = rgb(0x6b4a72);
inline constexpr Color asphalt = rgb(0x44474c);
inline constexpr Color kerb = rgb(0xb9b4aa);
inline constexpr Color pavement = rgb(0xcfc8ba);
inline constexpr Color glass = rgb(0x6f8fa6);
inline constexpr Color lampLight = rgb(0xffe2a0);

}  // namespace vx::palette
