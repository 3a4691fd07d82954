/*
 * Turns logging off and sets the saved daily reward entry to 0 when the component is created.
 */
#include "services/startup/logs_manager.h"

#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"

namespace vx {

namespace TobrinPkg {

void LogsManager::created() {
    log::setEnabled(false);
    service<Preferences>().set(keys::dailyRewardCanvas, 0);
}

}  // namespace TobrinPkg

}  // namespace vx
