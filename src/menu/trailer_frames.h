#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/sdk/promotion_art.h"

namespace vx {

class CPad2;

/// Draws the promoted games' trailers into the "more games" dialog as it opens, and lets them go as it closes: their
/// 48 frames are 11 MiB that the title screen need not hold while no one looks. It goes on the dialog's object ahead
/// of the trailers, so that they have their frames by the time they start to play.
class TrailerFrames : public Component {
public:
    Ref<CPad2> trailers;
    std::vector<PromotedGame> games;  ///< the game of each of the trailers' entries, in their order

private:
    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace vx
