#pragma once

#include "protocol/ReplyFrame.h"

#include <QDateTime>

#include <array>
#include <optional>
#include <vector>

struct GameStartRecord {
    QString gameId;
    /// 0 and 1 each ask for a sound of their own.
    std::optional<int> soundFlag;

    static GameStartRecord parse(const ReplyFrame& reply);
};

enum class AnswerMark { open, right, wrong };

struct BoardPlayer {
    QString login;
    QString avatarId;
    QString infoLine1;
    QString infoLine2;
    std::vector<std::vector<AnswerMark>> rounds;
    bool isToMove = false;
    bool isWinner = false;
    int coinsWon = 0;
};

enum class BoardChange { none, timeOnly, beyondTime };

struct GameStateRecord {
    QString gameId;
    std::vector<BoardPlayer> players;
    /// Counted from 1.
    int currentRound = 0;
    /// Never negative.
    int secondsLeft = 0;
    bool isOver = false;
    /// In local time.
    QDateTime endTime;

    static GameStateRecord parse(const QString& text);

    /// The first field that differs decides; the seconds left count from a minute's difference.
    static BoardChange changeBetween(const QString& previous, const QString& current);

    /// Whether the game runs and waits for this player.
    bool isMoveOf(const QString& login) const;
};

struct ThemeChoiceRecord {
    QString gameId;
    std::array<QString, 2> themeNames;
    bool offersRefresh = true;

    static ThemeChoiceRecord parse(const QString& text);
};

/// What the questions of a duel and of an online tournament have in common.
struct QuizQuestion {
    QString gameId;
    QString text;
    /// A file under "/qs_img/"; empty for none.
    QString picture;
    std::array<QString, 4> answers;

    static QuizQuestion parse(const Fields& fields);
};

struct GameQstRecord {
    QuizQuestion question;
    QString number;
    bool offersRemoval = true;

    static GameQstRecord parse(const QString& text);
};

/// One segment of each chart of the end page. Its numbers are never negative.
struct PlayerResult {
    QString login;
    int rightAnswers = 0;
    double seconds = 0;
};

struct EndGameRecord {
    /// Names the end picture; 1 is a win.
    int result = 0;
    int kind = 0;
    /// Rounded down.
    qint64 points = 0;
    QString coins;
    /// Empty for none.
    QString rewardId;
    QString rewardText;
    std::optional<QString> gameId;
    /// Empty when the record carries no charts.
    std::vector<PlayerResult> players;
    /// The signed-in player's place in `players`, if the record names a valid one.
    std::optional<int> ownIndex;

    static EndGameRecord parse(const QString& text);

    bool isWon() const { return result == 1; }

    /// Whether it names a game, and not the one with this id.
    bool isOfOtherGame(const QString& id) const;
};
