#include "menu/trailer_frames.h"

#include "platform/ui/graphics.h"
#include "services/promotion/promotion.h"

namespace vx {

void TrailerFrames::onEnabled() {
    if (!trailers) return;
    for (std::size_t entry = 0; entry < games.size() && entry < trailers->ad.size(); ++entry) {
        trailers->ad[entry].videoClip = promotionClip(games[entry]);
    }
}

void TrailerFrames::onDisabled() {
    if (!trailers) return;
    // The player plays the entry's own list, which is empty now; its screen still holds the frame shown last.
    for (cpAds& entry : trailers->ad) entry.videoClip = {};
    if (const Ref<VideoPlayer> player = trailers->myVideoPlayer; player && player->screen) {
        player->screen->texture = nullptr;
    }
}

}  // namespace vx
