#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx::playtest {

/// A value that `set` puts in the save before the launch.
using SaveValue = std::variant<int, float, std::string>;

/// One line of a script: what the player does next.
struct Command {
    enum class Kind { Set, Load, Wait, Tap, Key, Begin, Aim, Fire, Get, Screen, Shot };

    Kind kind;
    int line = 0;        ///< from 1, for messages
    std::string text;    ///< the key, scene, label, key name, object name or file
    double seconds = 0;  ///< of `wait`
    SaveValue value;     ///< of `set`
};

/// A line that cannot be read, with the source and line number in its message.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one command a line; blank lines and lines that begin with "#" are skipped. `source` names the script in
/// errors. Only the commands in `known` are accepted, so that a script fails early on a command that this build lacks.
std::vector<Command> readScript(std::istream& in, std::string_view source, std::vector<Command::Kind> known);

/// The spelling of a command in scripts.
std::string_view commandName(Command::Kind kind);

}  // namespace vx::playtest
