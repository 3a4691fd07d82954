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
// The bullet cameras' objects: a player bullet is in flight while one of them exists.
inline constexpr std::string_view bulletCamera2 = "AS_Bullet 2(Clone)";
inline constexpr std::string_view bulletCamera4 = "AS_Bullet 4(Clone)";
inline constexpr std::string_view bulletCamera5 = "AS_Bullet 5(Clone)";
inline constexpr std::string_view bulletCamera6 = "AS_Bullet 6(Clone)";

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
inline constexpr std::string_view enemyGun =
    "Enemy Gun";                                        ///< a gunman's rifle; "Enemy Gun1" to "Enemy Gun3" for several
inline constexpr std::string_view gunPose = "Gun Pos";  ///< "Gun Pos1" to "Gun Pos3": where rifle N is held to fire
inline constexpr std::string_view laptop = "Laptop";
inline constexpr std::string_view failCubes = "Fail Cubes";  ///< the two trigger cubes that the runners must not reach
inline constexpr std::string_view failCube = "Fail Cube";
inline constexpr std::string_view bulletSound = "Sound Of Bullet";
inline constexpr std::string_view mission28 = "Level_28(Clone)";
inline constexpr std::string_view limousine = "Limo Car";
inline constexpr std::string_view sportBike = "SportBike";
inline constexpr std::string_view oldMan = "Old man Level 10";
inline constexpr std::string_view mission17 = "Level_17(Clone)";
inline constexpr std::string_view stopBossPoint = "Stop Boss Point";    ///< where the boss of mission 29 waits
inline constexpr std::string_view stopBossPoint1 = "Stop Boss Point1";  ///< where he gives himself up
inline constexpr std::string_view stopCube = "Stop Cube";               ///< the meeting point of mission 26
inline constexpr std::string_view parkourRun = "Run";                   ///< sets the parkour runners going
inline constexpr std::string_view fifthWalker = "5Ch";                  ///< walks with the target of mission 33
inline constexpr std::string_view stairsShooter =
    "GreyShirt(Clone)";  ///< mission 34's taker's body, frozen once he dies

// Menus
inline constexpr std::string_view menuManager = "MenuManager";
inline constexpr std::string_view mainCamera = "Main Camera";

// Second campaign

// Soldier levels
inline constexpr std::string_view bulletStop = "Trigger";  ///< a soldier's bullet ends in a volume of this name

}  // namespace vx::objects
