#pragma once

#include "host/games/Duel.h"

namespace host {

class DuelStore {
public:
    explicit DuelStore(Database& db) : db(db) {}

    int newId();

    /// `dueAt` is when the host must next look at the game by itself.
    void save(const Duel& duel, Millis dueAt);
    std::optional<Duel> find(int id);

    /// Refuses a game that does not exist or in which the player has no seat.
    Duel of(PlayerId player, int id);

    QList<Duel> running(PlayerId player);
    QList<Duel> lastFinished(PlayerId player, int count);
    QList<Duel> due(Millis moment);

    void addQuestions(const Duel& duel, const QList<Question>& questions);

    /// Nothing while the round has no theme.
    std::optional<Question> nextQuestion(const Duel& duel);
    QList<int> themesPlayed(const Duel& duel);
    void dropQuestions(const Duel& duel);

private:
    Duel read(const Row& row);
    QList<Duel> readAll(const std::vector<Row>& rows);

    Database& db;
};

} // namespace host
