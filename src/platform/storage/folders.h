#pragma once

#include <filesystem>
#include <optional>

#include "platform/scene/service.h"

namespace vx {

/// Where the game keeps what outlives a run: the data folder (the save, the analytics log) and the config folder
/// (`settings.json`). The program's `--data DIR` makes one folder hold both.
class Folders : public Service {
public:
    /// `dataOption` is the value of `--data`. Without it the folders are those of the XDG base directories, under
    /// $XDG_DATA_HOME and $XDG_CONFIG_HOME, or ~/.local/share and ~/.config where those are unset or relative.
    explicit Folders(const std::optional<std::filesystem::path>& dataOption);
    Folders(std::filesystem::path data, std::filesystem::path config)
        : data_(std::move(data)), config_(std::move(config)) {}

    const std::filesystem::path& data() const { return data_; }
    const std::filesystem::path& config() const { return config_; }
    std::filesystem::path saveFile() const { return data_ / "save.db"; }
    std::filesystem::path settingsFile() const { return config_ / "settings.json"; }

private:
    std::filesystem::path data_;
    std::filesystem::path config_;
};

}  // namespace vx
