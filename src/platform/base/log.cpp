/*
 * Passes lines to one replaceable sink; write obeys the on/off switch, while notice goes round it.
 */
#include "platform/base/log.h"

#include <cstdio>

namespace vx::log {
namespace {

void printProblems(Level level, std::string_view line) {
    if (level != Level::Info) fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", line);
}

Sink currentSink = printProblems;
bool switchedOn = true;

}  // namespace

// Calling an empty std::function would throw, so an empty sink brings back the standard printer
// instead.
void setSink(Sink sink) { currentSink = sink ? std::move(sink) : printProblems; }
void setEnabled(bool enabled) { switchedOn = enabled; }
bool enabled() { return switchedOn; }

void write(Level level, std::string_view line) {
    if (switchedOn) currentSink(level, line);
}

void notice(std::string_view line) { currentSink(Level::Warning, line); }

}  // namespace vx::log
