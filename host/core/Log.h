/*
 * Declares the host's log category for qCInfo, qCWarning and their like.
 */
#pragma once

#include <QLoggingCategory>

namespace host {

Q_DECLARE_LOGGING_CATEGORY(hostLog)

} // namespace host
