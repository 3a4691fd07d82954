#include "content/scenes/missions/missions.h"

#include <array>

#include "content/scenes/mission/stage.h"

namespace vx::missions {

void mission01(stage::Stage& stage);

namespace {

using Staging = void (*)(stage::Stage&);

/// The missions staged so far; the rest play the first mission's scene until theirs is built.
constexpr std::array<Staging, 1> stagings{&mission01};

}  // namespace

Template stagedMission(int number) {
    const auto index = static_cast<std::size_t>(std::clamp(number, 1, 37) - 1);
    const Staging staging = index < stagings.size() ? stagings[index] : stagings.front();
    return {fmt::format("Level_{}", number), [staging](Object& root) {
                stage::Stage stage(root);
                staging(stage);
            }};
}

}  // namespace vx::missions
