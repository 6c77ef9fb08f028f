#pragma once

#include "host/core/Limits.h"

#include <QString>

namespace host {

/// Reads the section `[limits]` of a deployment's INI file over `limits`. A count is a whole
/// number, a span a number with "ms", "s", "min" or "h", and a rate two keys, `NAME.perSecond` and
/// `NAME.burst`. Throws `std::runtime_error`, naming the key, for a key that it does not know or a
/// value that is not a positive number; a missing file is such an error too.
Limits readLimits(const QString& path, Limits limits = {});

} // namespace host
