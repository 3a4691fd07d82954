/*
 * Fills in the machine's description from small text files below `root`, falling back on `uname`
 * and the thread library where they give nothing. One helper reads a whole file, another picks a
 * named line out of such text, and others settle on a name for the distribution and the device. A
 * file that cannot be opened counts as empty text, so no step reports an error and the constructor
 * moves on to its next source. `graphicsName` is not set here.
 */
#include "platform/sdk/system_info.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <sys/utsname.h>

namespace vx {
namespace {

namespace fs = std::filesystem;

/// The device tree ends its texts with a zero.
constexpr std::string_view blank{" \t\n\r\0", 5};

// Text made up of nothing but blanks gives an empty string, which the callers take as no value.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return "";
    const auto last = text.find_last_not_of(blank);
    return std::string(text.substr(first, last - first + 1));
}

// Copies the stream to its end without asking for a size, because files in /proc report a size of
// 0. A file that cannot be opened gives an empty string.
std::string contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The value after "name:" on the first line of `text` that starts with `name`, as in /proc/meminfo and cpuinfo.
std::string field(std::string_view text, std::string_view name) {
    for (std::size_t start = 0; start < text.size();) {
        // Without a final newline `find` gives npos, which becomes the text's size; `start` then
        // passes the end and the loop stops after this line.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const std::size_t colon = line.find(':');
        // The whole name has to match once trimmed, so "model" does not pick up "model name".
        if (colon != std::string_view::npos && trimmed(line.substr(0, colon)) == name) {
            return trimmed(line.substr(colon + 1));
        }
        start = end + 1;
    }
    return "";
}

/// PRETTY_NAME="Debian GNU/Linux 12 (bookworm)" gives the text between the quotes.
std::string releaseName(const fs::path& root) {
    for (const char* file : {"etc/os-release", "usr/lib/os-release"}) {
        std::istringstream lines(contents(root / file));
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("PRETTY_NAME=")) continue;
            std::string value = trimmed(line.substr(12));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
                value = value.substr(1, value.size() - 2);
            }
            if (!value.empty()) return value;
        }
    }
    return "";
}

/// Firmware fills unknown fields with words like these.
bool placeholder(std::string_view text) {
    for (std::string_view filler : {"To Be Filled By O.E.M.", "System Product Name", "System manufacturer",
                                    "Default string", "Not Applicable", "None"}) {
        if (text == filler) return true;
    }
    return text.empty();
}

std::string describeDevice(const fs::path& root, std::string_view machine) {
    const std::string vendor = trimmed(contents(root / "sys/class/dmi/id/sys_vendor"));
    const std::string product = trimmed(contents(root / "sys/class/dmi/id/product_name"));
    if (!placeholder(product)) return placeholder(vendor) ? product : vendor + " " + product;
    // Boards without firmware tables describe themselves in the device tree.
    if (std::string board = trimmed(contents(root / "proc/device-tree/model")); !board.empty()) return board;
    return fmt::format("Linux computer ({})", machine);
}

}  // namespace

SystemInfo::SystemInfo(const fs::path& root) {
    // Zeroed first, so that a failed `uname` leaves empty strings to fall back on.
    utsname names{};
    uname(&names);

    const std::string memory = field(contents(root / "proc/meminfo"), "MemTotal");  // "16318412 kB"
    // `atoll` stops at the blank before the unit: 16318412 / 1024 gives 15935, and empty text
    // gives 0.
    memoryMb = static_cast<int>(std::atoll(memory.c_str()) / 1024);

    const std::string processors = contents(root / "proc/cpuinfo");
    // The word counts when it opens a line and a colon follows its blanks, as in "processor : 0";
    // inside a model's name it is passed over. Stepping by 9, its length, moves the search on.
    for (std::size_t at = 0; (at = processors.find("processor", at)) != std::string::npos; at += 9) {
        const bool lineStart = at == 0 || processors[at - 1] == '\n';
        const std::size_t after = processors.find_first_not_of(" \t", at + 9);
        if (lineStart && after != std::string::npos && processors[after] == ':') ++processorCount;
    }
    // `hardware_concurrency` may return 0 when it cannot tell, hence the floor of 1.
    if (processorCount == 0) processorCount = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    // x86 names its model; older ARM kernels name the board's chip, MIPS its core, RISC-V its instruction set.
    for (const char* name : {"model name", "Hardware", "cpu model", "uarch", "isa"}) {
        if (processorName.empty()) processorName = field(processors, name);
    }
    if (processorName.empty()) processorName = names.machine;

    deviceModel = describeDevice(root, names.machine);

    std::string kernel = trimmed(contents(root / "proc/sys/kernel/ostype"));
    std::string release = trimmed(contents(root / "proc/sys/kernel/osrelease"));
    if (kernel.empty()) kernel = names.sysname;
    if (release.empty()) release = names.release;
    const std::string distribution = releaseName(root);
    operatingSystem = distribution.empty() ? fmt::format("{} {}", kernel, release)
                                           : fmt::format("{}, {} {}", distribution, kernel, release);
}

}  // namespace vx
