/*
 * Turns a saved number into an index that fits a list.
 */
#include "core/mission/stored_index.h"

#include <algorithm>

#include "platform/base/log.h"

namespace vx {

int storedIndex(const Preferences& preferences, std::string_view key, int count) {
    const int stored = preferences.getInt(key);
    // With a count of 5, a stored 9 gives 4 and -1 gives 0.
    const int index = std::clamp(stored, 0, std::max(count - 1, 0));
    if (index != stored)
        log::warning("the saved \"{}\" of {} is outside 0 to {}; {} is used", key, stored, count - 1, index);
    return index;
}

}  // namespace vx
