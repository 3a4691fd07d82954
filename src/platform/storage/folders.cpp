/*
 * Settles the two folders by path alone, without creating them: the option's folder for both, or a
 * game subfolder below each XDG base.
 */
#include "platform/storage/folders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr const char* gameFolder = "vexmoor-arena";

// An empty HOME counts as unset; the password entry comes next, then the working directory.
fs::path home() {
    if (const char* set = std::getenv("HOME"); set && *set) return set;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return fs::current_path();
}

/// The XDG rule: a variable that is unset, empty or relative is ignored.
fs::path base(const char* variable, const fs::path& fallback) {
    const char* set = std::getenv(variable);
    if (set && fs::path(set).is_absolute()) return set;
    return home() / fallback;
}

}  // namespace

Folders::Folders(const std::optional<fs::path>& dataOption) {
    if (dataOption) {
        // Made absolute now, so that a later change of working directory cannot move it.
        data_ = config_ = fs::absolute(*dataOption);
        return;
    }
    data_ = base("XDG_DATA_HOME", ".local/share") / gameFolder;
    config_ = base("XDG_CONFIG_HOME", ".config") / gameFolder;
}

}  // namespace vx
