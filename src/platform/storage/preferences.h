#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/service.h"

namespace vx {

class SaveFile;

/// The saved game: integers, floats and texts by key. A missing key, or one of another type, reads as the fallback.
/// Values live in memory. What changed reaches the disk in one transaction at a frame's end, within half a second,
/// and at once on a scene load, a loss of focus and quitting: what one frame changes is saved whole or not at all.
/// A damaged save is set aside and a fresh one begun; a disk that refuses the save leaves play going on in memory.
class Preferences : public Service {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Frames between the first change and the commit that takes it along, so that values written every frame cost
    /// two transactions a second and not sixty.
    static constexpr int commitDelay = 30;
    /// Frames before a refused commit is tried again.
    static constexpr int retryDelay = 300;

    /// Kept in memory only.
    Preferences();
    /// Opens the save at `file`, or begins one there.
    explicit Preferences(const std::filesystem::path& file);
    /// Commits what is still waiting.
    ~Preferences() override;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool has(std::string_view key) const { return values_.contains(key); }
    const Values& values() const { return values_; }

    /// A value of another type replaces the old one.
    void set(std::string_view key, Value value);
    /// Raises or lowers an integer; it stops at the ends of its type. A key of another type counts as 0.
    void add(std::string_view key, int amount);

    /// Asks for the changes to be written at the end of this frame.
    void save() { framesUntilCommit_ = 0; }
    /// False while the save lives in memory only: no file was given, it could not be opened, or the disk refused
    /// the last commit.
    bool onDisk() const { return file_ && !refused_; }

    void endFrame() override;
    void sceneLoaded() override { commit(); }
    void focusChanged(bool /*focused*/) override { commit(); }
    void quitting() override { commit(); }

private:
    template <class T>
    const T* stored(std::string_view key) const;
    void commit();

    std::unique_ptr<SaveFile> file_;
    Values values_;
    std::set<std::string, std::less<>> changed_;  ///< since the last commit that the disk took
    int framesUntilCommit_ = -1;                  ///< -1 while nothing waits
    bool refused_ = false;                        ///< the last commit failed, and the player was told
};

}  // namespace vx
