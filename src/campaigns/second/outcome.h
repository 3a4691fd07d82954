#pragma once

#include <string_view>

namespace vx {

class World;

/// The second campaign's missions end by writing one word into the outcome channel, a text preference that the
/// result screen polls. These are its words.
namespace outcome_channel {

inline constexpr std::string_view none = "null";
inline constexpr std::string_view complete = "complete";
inline constexpr std::string_view failed = "failed";

void write(World& world, std::string_view word);
std::string read(World& world);

/// A win.
inline void win(World& world) { write(world, complete); }
/// A loss by the death of someone who was to live: the failed canvas names the wrong kill.
inline void wrongKill(World& world) { write(world, failed); }
/// A loss of another kind (an escape, a countdown, the player's death): the canvas keeps its own neutral words.
void lost(World& world);

}  // namespace outcome_channel

}  // namespace vx
