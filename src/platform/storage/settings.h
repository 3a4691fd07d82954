#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/service.h"

namespace vx {

/// What the player or a packager may change without a rebuild: the outside links, the feedback address, the
/// advertisement unit ids, the remote-values address and whether the network counts as reachable. Read from the
/// optional `settings.json`; every field has a default, and nothing leaves the machine unless the file names an
/// address for it. The file, with any of its fields left out:
///
///     {
///       "links": {"store": "https://...", "developer": "...", "privacy": "...", "video": "...", "photos": "...",
///                 "network": "...", "messages": "...", "orrin": "...", "vesk": "..."},
///       "feedback": "name@example.com",
///       "ads": {"banner": "...", "rectangle": "...", "interstitial": "...", "rewarded": "...", "appOpen": "..."},
///       "remoteValues": "https://...",
///       "offline": false
///     }
class Settings : public Service {
public:
    struct Links {
        std::string store = "https://example.com/games/vexmoor-arena";  ///< this game's store page
        std::string developer = "https://example.com/developer";        ///< the maker's page in the store
        std::string privacy = "https://example.com/privacy";
        std::string video = "https://example.com/social/video";  ///< the maker's page on each kind of social service
        std::string photos = "https://example.com/social/photos";
        std::string network = "https://example.com/social/network";
        std::string messages = "https://example.com/social/messages";
        std::string orrin = "https://example.com/games/orrin";  ///< the two promoted games' store pages
        std::string vesk = "https://example.com/games/vesk";
    };
    /// The advertisement unit of each format, as the ad provider names them.
    struct AdUnits {
        std::string banner = "banner";
        std::string rectangle = "rectangle";
        std::string interstitial = "interstitial";
        std::string rewarded = "rewarded";
        std::string appOpen = "app-open";
    };

    /// The defaults.
    Settings() = default;
    /// Reads `file` when it exists. A field that is missing keeps its default, and so does one that is wrong, with
    /// an error that names the file and the field; a file that is not JSON leaves every default.
    explicit Settings(const std::filesystem::path& file);

    Links links;
    std::string feedbackAddress = "feedback@example.com";
    AdUnits adUnits;
    std::string remoteValuesAddress;  ///< empty: the remote values are never fetched
    bool offline = false;             ///< the network counts as unreachable

    /// What was wrong with the file, one line each, as told to the player.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

}  // namespace vx
