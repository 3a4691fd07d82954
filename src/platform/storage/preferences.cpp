/*
 * Serves reads and writes from a map in memory and copies the changed keys to the save file later.
 * `set` marks a key and starts a countdown, `endFrame` runs it down, and `commit` writes the
 * marked keys together.
 */
#include "platform/storage/preferences.h"

#include <limits>

#include "platform/base/log.h"
#include "platform/storage/save_file.h"

namespace vx {

Preferences::Preferences() = default;

// Opened in the body and not in an initialiser: `file_` is declared before `values_`, which must
// exist before `open` fills it.
Preferences::Preferences(const std::filesystem::path& file) { file_ = SaveFile::open(file, values_); }

Preferences::~Preferences() { commit(); }

template <class T>
const T* Preferences::stored(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = stored<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = stored<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = stored<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::set(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), std::move(value)).first;
    } else if (found->second == value) {
        return;  // several values are rewritten every frame; only a change is worth a commit
    } else {
        found->second = std::move(value);
    }
    changed_.insert(found->first);
    // A countdown under way is not restarted, or a value that changes every frame would put the
    // commit off for ever.
    if (framesUntilCommit_ < 0) framesUntilCommit_ = commitDelay;
}

void Preferences::add(std::string_view key, int amount) {
    // Summed in a wider type, since int overflow is undefined: 2147483647 + 1 stays 2147483647.
    const long long sum = static_cast<long long>(getInt(key)) + amount;
    set(key,
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void Preferences::endFrame() {
    if (framesUntilCommit_ < 0) return;
    if (framesUntilCommit_ > 0) {
        --framesUntilCommit_;
        return;
    }
    commit();
}

void Preferences::commit() {
    framesUntilCommit_ = -1;
    if (changed_.empty()) return;
    if (!file_) {
        changed_.clear();
        return;
    }

    Values changes;
    // The lookup needs no check: `set` stores a value before marking its key, and nothing here
    // erases values.
    for (const std::string& key : changed_) changes.emplace(key, values_.find(key)->second);
    std::string error;
    if (file_->write(changes, error)) {
        changed_.clear();
        if (std::exchange(refused_, false)) {
            log::notice(fmt::format("The game is saved to \"{}\" again.", file_->path().string()));
        }
        return;
    }
    // What changed stays marked, so that the next commit that the disk takes brings the save up to date.
    framesUntilCommit_ = retryDelay;
    // The old flag tells whether this is the first refusal in a row, so retries do not repeat the
    // notice.
    if (!std::exchange(refused_, true)) {
        log::notice(fmt::format(
            "The game could not be saved to \"{}\" ({}). Play goes on and progress is kept until the game closes; "
            "the last save is unchanged.",
            file_->path().string(), error));
    }
}

}  // namespace vx
