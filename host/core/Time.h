#pragma once

#include <chrono>

namespace host {

using namespace std::chrono_literals;

/// A span of time, or a moment as the span since the Unix epoch.
using Millis = std::chrono::milliseconds;

/// A timer counts its interval in milliseconds in an int, so it holds a span of about 24 days at
/// most.
inline constexpr Millis longestSpan = 24 * 24h;

/// The span in whole units, rounded up; a negative span counts as none.
template <class Unit>
int roundedUp(Millis span)
{
    return static_cast<int>(std::chrono::ceil<Unit>(std::max(span, 0ms)).count());
}

inline int secondsIn(Millis span)
{
    return roundedUp<std::chrono::seconds>(span);
}

inline long long unixSeconds(Millis moment)
{
    return std::chrono::floor<std::chrono::seconds>(moment).count();
}

} // namespace host
