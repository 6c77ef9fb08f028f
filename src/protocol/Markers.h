#pragma once

#include <QString>

/// The character sequences that give a frame its structure. The protocol has no escaping.
namespace markers {

inline constexpr QLatin1StringView frameStart("[*-**");
inline constexpr QLatin1StringView frameEnd("**-*]");
inline constexpr QLatin1StringView commandSeparator("*-*-*");
inline constexpr QLatin1StringView replySeparator("#");

/// Stands on the wire for a marker that was part of a text.
inline constexpr QLatin1StringView blank("_____");
/// Stands in the logs for a secret.
inline constexpr QLatin1StringView mask("***");

} // namespace markers
