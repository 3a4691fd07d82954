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
/// Changes reach the disk together at a frame's end, so what one frame changes is saved whole or not at all.
class Preferences : public Service {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Kept in memory only.
    Preferences();
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences() override;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool has(std::string_view key) const { return values_.contains(key); }
    const Values& values() const { return values_; }

    void set(std::string_view key, Value value);
    /// Raises or lowers an integer; it stops at the ends of its type.
    void add(std::string_view key, int amount);
    void remove(std::string_view key);

    /// Asks for the changes to be written at the end of this frame.
    void save() { framesUntilCommit_ = 0; }

    void endFrame() override;
    void sceneLoaded() override { commit(); }
    void focusChanged(bool /*focused*/) override { commit(); }
    void quitting() override { commit(); }

private:
    template <class T>
    const T* stored(std::string_view key) const;
    void markChanged(std::string_view key);
    void commit();

    std::unique_ptr<SaveFile> file_;
    Values values_;
    std::set<std::string, std::less<>> changed_;
    int framesUntilCommit_ = 0;
};

}  // namespace vx
