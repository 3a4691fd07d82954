#pragma once

#include "platform/scene/component.h"

namespace vx {

namespace TobrinPkg {

/// Switches the log off for the release, and clears the daily reward's state for the new run.
class LogsManager : public Component {
public:
    bool enableLogs = false;  ///< not consulted

private:
    void created() override;
};

}  // namespace TobrinPkg

}  // namespace vx
