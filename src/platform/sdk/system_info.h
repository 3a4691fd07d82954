#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/service.h"

namespace vx {

/// What the machine is, as the game reports it to its analytics and statistics. Read once, when first asked for.
class SystemInfo : public Service {
public:
    /// Reads this machine: /proc, /sys and /etc on Linux, uname where those say nothing. `root` stands for "/", so
    /// that another machine's files can be read in its place.
    explicit SystemInfo(const std::filesystem::path& root = "/");

    int memoryMb = 0;           ///< physical memory
    int processorCount = 0;     ///< logical processors
    std::string processorName;  ///< the processor's model, or its architecture when that is all there is
    std::string graphicsName;   ///< the renderer's name, set once drawing has begun; empty without drawing
    std::string deviceModel;    ///< maker and model
    std::string operatingSystem;
};

}  // namespace vx
