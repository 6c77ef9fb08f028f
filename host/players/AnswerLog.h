#pragma once

#include "host/bank/Bank.h"
#include "host/core/Commands.h"
#include "host/core/Ground.h"

namespace host {

/// Where a question was asked. The app reports "the question" of each place without naming it.
enum class AskedIn { game, doctorsWay };

/// How each player does in each theme, and which question they answered last.
class AnswerLog {
public:
    struct Strength {
        QString theme;
        double share = 0;
    };

    AnswerLog(Database& db, const Bank& bank) : db(db), bank(bank) {}

    void addCommands(Commands& commands);

    /// The question that a player answered last in a place, and the report filed about it since,
    /// or 0.
    struct LastQuestion {
        Question question;
        int report = 0;
    };

    void record(PlayerId player, AskedIn place, const Question& question, bool right);
    std::optional<LastQuestion> lastQuestion(PlayerId player, AskedIn place);
    void fileReport(PlayerId player, AskedIn place, int report);

    /// The share of right answers by theme, highest first.
    QList<Strength> strengths(PlayerId player);
    static Value listOf(const QList<Strength>& strengths);

private:
    void statistics(Request& request);

    Database& db;
    const Bank& bank;
};

} // namespace host
