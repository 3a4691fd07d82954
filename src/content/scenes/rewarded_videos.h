#pragma once

namespace vx {

/// Tells the advertising controller whom a rewarded video pays, by the option the caller set: the menu's 500 coins,
/// the doubled mission reward, and the reward rifle of whichever of the two menu panels is open. Once a run.
void wireRewardedVideos();

}  // namespace vx
