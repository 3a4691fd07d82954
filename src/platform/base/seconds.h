#pragma once

#include <chrono>

namespace vx {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

}  // namespace vx
