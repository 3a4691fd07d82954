#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/service.h"

namespace vx {

class World;

/// The five kinds of advertisement. Banners sit at the top centre and rectangles at the bottom right; the other three
/// cover the screen until the player closes them.
enum class AdFormat : std::uint8_t { Banner, Rectangle, Interstitial, Rewarded, AppOpen };

/// What the provider reports about an advertisement.
enum class AdEvent : std::uint8_t { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, Rewarded, Revenue };

struct AdNotice {
    AdFormat format;
    AdEvent event;
    std::string unit;
    std::string error;  ///< the error code's name, for the failures
};

/// Where advertisements come from. Every answer arrives later, on the main thread, at the start of a frame, and never
/// inside the call that asked: so a caller may set up what the answer needs after asking.
class Advertising : public Service {
public:
    using Listener = std::function<void(const AdNotice&)>;

    /// The desktop's own provider: our promotions, marked as advertisements.
    static std::unique_ptr<Advertising> local(World& world);

    /// `done` runs once the provider is ready for loads.
    virtual void initialise(std::function<void()> done) = 0;
    /// Fetches an advertisement of `unit`; a banner or rectangle is made at its place, hidden.
    virtual void load(AdFormat format, std::string_view unit) = 0;
    virtual bool ready(AdFormat format, std::string_view unit) const = 0;
    /// Shows what was loaded: a full-screen one is used up by showing it, a banner stays until hidden.
    virtual void show(AdFormat format, std::string_view unit) = 0;
    virtual void hide(AdFormat format, std::string_view unit) = 0;

    /// Every notice goes to every listener, in the order in which they were added.
    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

protected:
    void tell(const AdNotice& notice) const {
        for (const Listener& listener : std::vector(listeners_)) listener(notice);
    }

private:
    std::vector<Listener> listeners_;
};

std::string_view formatName(AdFormat format);

}  // namespace vx
