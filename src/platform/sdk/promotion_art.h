#pragma once

#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace vx {

/// The maker's two other games, which the menus and the desktop's advertisements promote.
enum class PromotedGame : std::uint8_t { Orrin, Vesk };

struct PromotionText {
    std::string_view name;
    std::string_view tagline;
};

PromotionText promotionText(PromotedGame game);
/// The game's store picture, 320x180, drawn once on first use. Main thread only.
const TexturePtr& promotionPicture(PromotedGame game);
/// Its trailer: frames of 320x180 meant to be shown `promotionClipRate` a second, looping. Drawn when no one holds
/// them, and shared while someone does: the frames of one game are over 5 MiB, so whoever shows them lets them go
/// when they are out of sight.
std::vector<TexturePtr> promotionClip(PromotedGame game);
inline constexpr float promotionClipRate = 12;
/// A square icon of the game, 128x128.
const TexturePtr& promotionIcon(PromotedGame game);

}  // namespace vx
