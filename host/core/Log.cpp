/*
 * Defines the host's log category, which by default shows warnings and worse.
 */
#include "host/core/Log.h"

namespace host {

Q_LOGGING_CATEGORY(hostLog, "cortamendix.host", QtWarningMsg)

} // namespace host
