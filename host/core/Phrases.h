/*
 * Pairs each sentence in English with its Russian form, in that order. The numbered markers mean
 * the same in both texts, so one list of values fills either, and a change to the markers of one
 * needs the same change in the other and in the callers.
 */
#pragma once

#include "host/core/Language.h"

/// The host's sentences. Names of things stand in the tables of those things.
namespace host::phrase {

inline constexpr Phrase welcome{
    "Welcome to Cortamendix. Choose a specialty, then press Play: an opponent is always at hand.",
    "Добро пожаловать в Cortamendix. Выберите специальность и нажмите «Играть»: соперник найдётся "
    "всегда."};
// The plus signs are part of the text, so the amounts come without a sign: 10 and 2 read "Points:
// +10, coins: +2".
inline constexpr Phrase won{"You won against %1. Points: +%2, coins: +%3.",
                            "Победа в игре с %1. Очки: +%2, монеты: +%3."};
// Here %1 is the winner, not the reader, who still gets points and coins.
inline constexpr Phrase notWon{"%1 won your game. Points: +%2, coins: +%3.",
                               "В вашей игре побеждает %1. Очки: +%2, монеты: +%3."};
inline constexpr Phrase invited{"%1 invites you to a duel.", "%1 приглашает вас на дуэль."};
inline constexpr Phrase befriended{"%1 added you as a friend.", "%1 добавляет вас в друзья."};
inline constexpr Phrase commented{"%1 commented on your question.", "%1 комментирует ваш вопрос."};
// The Russian text brings its own quotation marks, so the name is passed without them.
inline constexpr Phrase tournamentBegan{"%1 has begun. Your game is on the main page.",
                                        "Турнир «%1» начался. Ваша игра ждёт на главной странице."};
inline constexpr Phrase rewarded{"A new reward: %1", "Новая награда: %1"};

inline constexpr Phrase firstWin{"First win", "Первая победа"};
inline constexpr Phrase tenWins{"Ten wins", "Десять побед"};
inline constexpr Phrase cup{"Winner of a big tournament", "Победа в большом турнире"};
inline constexpr Phrase medal{"Winner of an online tournament", "Победа в онлайн-турнире"};
inline constexpr Phrase categoryOpened{"Doctor's way: %1", "Путь врача: %1"};

inline constexpr Phrase onlineTournament{"Online tournament", "Онлайн-турнир"};
// The three titles take the same values, a name and a number, and differ only in the ending that
// tells the state.
inline constexpr Phrase recruitingTournament{"%1 №%2", "%1 №%2"};
inline constexpr Phrase runningTournament{"%1 №%2 (under way)", "%1 №%2 (идёт)"};
inline constexpr Phrase finishedTournament{"%1 №%2 (finished)", "%1 №%2 (завершён)"};
inline constexpr Phrase questionTitle{"Question %1", "Вопрос %1"};

// The two parts are read together, as "House player" or "Бот сервера", so they must be translated
// as a pair.
inline constexpr Phrase houseFirstName{"House", "Бот"};
inline constexpr Phrase houseLastName{"player", "сервера"};
inline constexpr Phrase houseGreeting{
    "I am a house player and cannot chat, but I accept every invitation to a duel.",
    "Я бот и не умею переписываться, зато принимаю любое приглашение на дуэль."};

// The values are the addressee, the login and the new password, in that order, each closing its
// own line.
inline constexpr Phrase recoveryLetter{
    "To: %1\nLogin: %2\nNew password: %3\nYour old password holds until you use this one.\n",
    "Кому: %1\nЛогин: %2\nНовый пароль: %3\nСтарый пароль действует, пока вы не введёте новый.\n"};

} // namespace host::phrase
