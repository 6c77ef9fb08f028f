#pragma once

#include <QString>

/// The longest text that each of the app's inputs takes, in the UTF-16 units that it counts. The
/// host keeps no more of what a player sends in its place, so that nobody stores more than the app
/// lets anyone type; it cuts rather than refuses, since the app has no notice for a text too long.
namespace host::typed {

inline constexpr int profileLine = 50;
inline constexpr int baseQuestion = 300;
inline constexpr int baseAnswer = 50;
inline constexpr int comment = 200;
inline constexpr int chatMessage = 100;
inline constexpr int proposal = 500;
inline constexpr int proposalAnswer = 100;

/// The sign-in page's, which holds the longest login that the app sends.
inline constexpr int login = 50;

/// The text without the controls that turn the direction of what follows them, embeddings,
/// overrides and isolates alike, so that no text that one player sends reads backwards to another,
/// nor turns the text that the app draws after it.
QString withoutDirectionControls(const QString& text);

/// The text without direction controls, cut to `longest` units as the app's inputs cut it, never
/// between the two halves of a character beyond the first plane.
QString cut(const QString& text, int longest);

} // namespace host::typed
