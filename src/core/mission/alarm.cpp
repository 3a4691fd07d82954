#include "core/mission/alarm.h"

namespace vx {

bool Alarm::FireButtonOnFlag = false;

}  // namespace vx
