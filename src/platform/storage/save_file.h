#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vx {

/// The database file behind the preferences; only they use it. Opening checks the file whole: one that is not a
/// save of ours is moved aside, never deleted, and a fresh save is begun in its place.
class SaveFile {
public:
    /// Opens the save at `file`, or begins one there, and reads what it holds into `values`. Null when the save can
    /// be neither read nor begun; the player has been told why, and the file on disk is as it was.
    static std::unique_ptr<SaveFile> open(const std::filesystem::path& file, Preferences::Values& values);
    ~SaveFile();

    /// Writes `changes` in one transaction. On false the file holds what it held before, and `error` says why.
    bool write(const Preferences::Values& changes, std::string& error);

    const std::filesystem::path& path() const { return path_; }

private:
    SaveFile(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

    std::filesystem::path path_;
    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;  ///< prepared on the first write
};

}  // namespace vx
