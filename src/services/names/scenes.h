#pragma once

#include <string_view>

/// The names of the scenes.
namespace vx::scenes {

// In build order
inline constexpr std::string_view splash = "Splash";
inline constexpr std::string_view mainMenu = "Menu Scene";
inline constexpr std::string_view city = "final sniper city";  ///< the main campaign
inline constexpr std::string_view secondCampaign = "main_scene";
inline constexpr std::string_view soldierMenu = "menu";
inline constexpr std::string_view soldierLevels = "main";
inline constexpr std::string_view loading = "Loading";
inline constexpr std::string_view showroom = "Showroom";
inline constexpr std::string_view panelMenu = "Operations";     ///< the second campaign's menu of panels
inline constexpr std::string_view carouselMenu = "Case Files";  ///< the second campaign's carousel

}  // namespace vx::scenes
