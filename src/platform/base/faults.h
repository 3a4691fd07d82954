#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace vx {

/// The errors that ended a handler or a guarded block during this run, counted even while the log is off.
namespace faults {
void report(std::string_view where, std::string_view what);
int count();
const std::string& latest();
}  // namespace faults

/// Runs `work`. An error ends only `work`, and is reported as having happened in `where`.
template <class Work>
void guarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        faults::report(where, error.what());
    }
}

}  // namespace vx
