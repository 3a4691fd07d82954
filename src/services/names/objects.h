#pragma once

#include <string_view>

/// The names by which scripts find objects.
namespace vx::objects {

// The mission scene
inline constexpr std::string_view gameManager = "GameManager";
inline constexpr std::string_view levels = "Levels";  ///< carries the alarm
inline constexpr std::string_view canvasOfPanels = "Canvas Of Panels";
inline constexpr std::string_view fpsCamera = "FPSCamera";
inline constexpr std::string_view gunView = "GunView";
inline constexpr std::string_view playerPosition = "player_position";
inline constexpr std::string_view targetText = "Target Text";
inline constexpr std::string_view targetImageBg = "TargetImageBg";

// Every mission
inline constexpr std::string_view characters = "Characters";  ///< child i is person i
inline constexpr std::string_view pathsRun = "Paths Run";     ///< child i moves person i while it is active

// The cast and props of single missions
inline constexpr std::string_view realTarget = "Real Target";
inline constexpr std::string_view targetRunningPath = "Target Running Path";
inline constexpr std::string_view capTarget = "Cap Target";
inline constexpr std::string_view oldMansAttacker = "Cap Target Grey Level 10";
inline constexpr std::string_view fatCriminal = "Fat Criminal";
inline constexpr std::string_view blackCriminal = "Black Criminal";
inline constexpr std::string_view shotTyre = "RTyre";

// Menus
inline constexpr std::string_view menuManager = "MenuManager";
inline constexpr std::string_view mainCamera = "Main Camera";

// Second campaign

// Soldier levels

}  // namespace vx::objects
