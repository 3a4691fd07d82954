/*
 * Gives storage tests a disposable folder and a record of what was logged while they ran. SetUp()
 * makes the folder and points the log sink at notices; TearDown() undoes both. Helpers move whole
 * files as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace vx {

inline std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The empty braces make the end-of-stream iterator. A file that cannot be opened reads as an
    // empty string.
    return {std::istreambuf_iterator<char>(stream), {}};
}

inline void write(const std::filesystem::path& file, std::string_view bytes) {
    // The temporary stream closes with the statement, so the bytes can be read back on return.
    std::ofstream(file, std::ios::binary) << bytes;
}

/// A fresh folder for one test, removed after it, and the notices given meanwhile.
class ScratchTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, hence a mutable string that becomes the folder
        // only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexmoor-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Readable by all, so that a child process that gave up root can still reach it.
        std::filesystem::permissions(folder, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
        log::setSink([this](log::Level, std::string_view line) { notices.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it must go before the fixture does.
        log::setSink(nullptr);
        restoreWriteAccess();
        std::filesystem::remove_all(folder);
    }

    void restoreWriteAccess() const {
        constexpr auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
        std::filesystem::permissions(folder, perms, std::filesystem::perm_options::add);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Each entry is opened up before the iterator steps on and descends into it.
            std::filesystem::permissions(entry.path(), perms, std::filesystem::perm_options::add);
        }
    }

    std::filesystem::path folder;
    std::vector<std::string> notices;
};

}  // namespace vx
