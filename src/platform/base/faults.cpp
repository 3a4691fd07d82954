/*
 * Counts each reported error and keeps its text before handing it to the log, which may be
 * switched off.
 */
#include "platform/base/faults.h"

#include "platform/base/log.h"

namespace vx::faults {
namespace {
int total = 0;
std::string last;
}  // namespace

void report(std::string_view where, std::string_view what) {
    ++total;
    last = fmt::format("in \"{}\": {}", where, what);
    log::write(log::Level::Error, last);
}

int count() { return total; }
const std::string& latest() { return last; }

}  // namespace vx::faults
