#pragma once

#include "host/games/DuelViews.h"
#include "host/games/Referee.h"

namespace host {

/// The commands with which a person plays a duel.
class DuelTurns {
public:
    DuelTurns(Ground& ground, const Bank& bank, Players& players, Referee& referee,
              DuelViews& views)
        : ground(ground), bank(bank), players(players), referee(referee), views(views),
          store(ground.db)
    {
    }

    void addCommands(Commands& commands);

private:
    void showBoard(Request& request);
    void play(Request& request);
    void chooseTheme(Request& request);
    void changeThemes(Request& request);
    void answer(Request& request);
    void removeWrongAnswer(Request& request);

    /// Each refuses a game that is not at that point for the sender.
    Duel onTurn(const Request& request);
    Duel atThemeChoice(const Request& request);
    Question openQuestion(const Duel& duel);

    void drawOffer(Duel& duel);
    void offerThemes(Request& request, const Duel& duel);
    void ask(Request& request, Duel& duel, const Question& question);

    Ground& ground;
    const Bank& bank;
    Players& players;
    Referee& referee;
    DuelViews& views;
    DuelStore store;
};

} // namespace host
