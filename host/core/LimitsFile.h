#pragma once

#include "host/core/Limits.h"

#include <QString>

namespace host {

/// Reads the section `[limits]` of a deployment's INI file over `limits`. A count is a whole
/// number, a span a number with "ms", "s", "min" or "h", and a rate two keys, `NAME.perSecond` and
/// `NAME.burst`. Throws `std::runtime_error`, naming the key, for a key that it does not know, in
/// any section, or for a value that no timer or counter holds: one that is not a positive number,
/// a span or a rate's wait beyond `longestSpan`, a first sign-in delay beyond the longest. A
/// missing file is such an error too.
Limits readLimits(const QString& path, Limits limits = {});

} // namespace host
