#pragma once

#include <string_view>

/// The keys of the saved game. Saves depend on their spelling.
namespace vx::keys {

// Progress and money
inline constexpr std::string_view levelNum =
    "level_num";  ///< the mission being played, from 0; on the mission grid, the one picked, from 1
inline constexpr std::string_view levelNum1 = "level_num1";          ///< the entry of the level list to load
inline constexpr std::string_view levelComplete = "level_complete";  ///< missions won
inline constexpr std::string_view coins = "coins";
inline constexpr std::string_view tutorial = "Tutorial";  ///< 1 once the first mission's tutorial is passed

// Rifles and attachments
inline constexpr std::string_view gun = "gun";  ///< the rifle in hand, from 0
inline constexpr std::string_view gunScope = "GunScope1";
inline constexpr std::string_view gunMuzzle = "GunMuzzle1";
inline constexpr std::string_view gunMagazine = "GunMagazine1";
inline constexpr std::string_view gunAmmo = "GunAmmo1";

// In a mission
inline constexpr std::string_view numOfBullets = "NumOfBullets";  ///< magazine size
inline constexpr std::string_view ammo = "ammo";                  ///< spare magazines
inline constexpr std::string_view ammoPack = "ammo_pack";
inline constexpr std::string_view bulletCount = "bullet_count";
inline constexpr std::string_view firstRate = "FirstRate";  ///< 1 once the player agreed to rate the game
inline constexpr std::string_view tryCounter = "try_counter";
inline constexpr std::string_view outcome = "level_failed_complete";  ///< the second campaign's outcome channel

// Main menu
inline constexpr std::string_view dailyRewardCanvas = "DailyRewardCanvas";
inline constexpr std::string_view firstTime = "FirstTime";    ///< 1 once the welcome gift was paid
inline constexpr std::string_view musicValue = "MusicValue";  ///< the music's volume, 0 to 1
inline constexpr std::string_view appOpen1st = "AppOpen1st";
inline constexpr std::string_view firstTimeha = "FirstTimeha";
inline constexpr std::string_view randomMissionTimer = "RandomMissionTimer";  ///< 5 while the random mission cools down
inline constexpr std::string_view lastButtonClickTime = "LastButtonClickTime";  ///< when the random mission was taken
inline constexpr std::string_view gunCurrentSprite = "GunCurrentSprite";        ///< the highlighted rifle thumbnail
inline constexpr std::string_view currentSprite = "CurrentSprite";
inline constexpr std::string_view upgradeTutorial = "Upgrade_Tutorial";  ///< 1 once the guided upgrade began
inline constexpr std::string_view lastReward = "LastReward";             ///< the daily reward's day last claimed
inline constexpr std::string_view lastRewardTime = "LastRewardTime";
inline constexpr std::string_view debugTime = "DebugTime";  ///< hours added to the daily reward's clock
inline constexpr std::string_view dailyRewardPanel = "DailyRewardPanel";
inline constexpr std::string_view ownsDsr50 = "DSR50";  ///< 1 once rifle 1 is owned
inline constexpr std::string_view ownsKm50 = "KM50";
inline constexpr std::string_view ownsM21 = "M21";
inline constexpr std::string_view ownsSlr = "SLR";
inline constexpr std::string_view videoDsr50 = "Done";  ///< 1 once rifle 1 was earned by a video
inline constexpr std::string_view videoKm50 = "Done1";
inline constexpr std::string_view videoM21 = "Done2";
inline constexpr std::string_view videoSlr = "Done3";

// Services
inline constexpr std::string_view firstLaunchDate = "FirstLaunchDate";
inline constexpr std::string_view firstUser = "FirstUser";  ///< launches that reached the end of the ad set-up

// Second campaign
inline constexpr std::string_view levelComplete1 = "level_complete1";  ///< the newest mission the carousel may start
inline constexpr std::string_view failedCounter = "failed_counter";
inline constexpr std::string_view lastHeadshot = "headshot";  ///< the last win's head bonus
inline constexpr std::string_view lastBodyshot = "bodyshot";
inline constexpr std::string_view lastTotal = "Total";
inline constexpr std::string_view gift = "gif";  ///< 1 once the panel menu's first-start coins were given
inline constexpr std::string_view levelName = "level_name";
inline constexpr std::string_view levelSelection = "level_selection";  ///< the carousel's shown mission, from 0
inline constexpr std::string_view gunPurchase = "gun_purchase_";       ///< and a rifle number: 1 once owned
inline constexpr std::string_view gunMoney = "Gun_money_";             ///< and a rifle number: its price
inline constexpr std::string_view mode = "mode";                       ///< the carousel's, always "free"
inline constexpr std::string_view car = "car";

// Soldier levels
inline constexpr std::string_view soldierLevel = "Level";
inline constexpr std::string_view missionCheck = "MissionCheck";
inline constexpr std::string_view soundCheck = "SoundCheck";

}  // namespace vx::keys
