#pragma once

/// Amounts in coins. The app prints the first five on its buttons, and the help pages name them
/// all.
namespace host::price {

inline constexpr int themeRefresh = 5;
inline constexpr int wrongAnswerRemoval = 3;
inline constexpr int fourPlayerGame = 3;
inline constexpr int viewQuestion = 1;
inline constexpr int addStar = 20;

inline constexpr int onlineTournament = 5;
inline constexpr int skipWait = 5;
inline constexpr int missingStar = 3;

} // namespace host::price
