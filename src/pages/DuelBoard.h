#pragma once

#include "pages/BoardCard.h"
#include "pages/Page.h"

class Chat;
class Duel;
class Players;
class Session;

/// The board of a duel, which follows the game while it is shown.
class DuelBoard {
public:
    DuelBoard(Shell& shell, const Session& session, Duel& duel, Players& players, Chat& chat);
    Q_DISABLE_COPY_MOVE(DuelBoard)

    void build(Page& page);
    /// Takes the state that a poll has brought, and redraws if the player would see a difference.
    void update(const QString& state);

private:
    void initGame(const QString& previous = {});
    void redraw(const GameStateRecord& game);
    void draw(const GameStateRecord& game);
    void addCards(Column& page, Surface& avatars, const GameStateRecord& game);
    BoardCardActions actionsFor(const QString& login, bool isOver) const;
    void addWideButton(Column& page, const GameStateRecord& game);
    void remScreenGo();

    Shell& shell;
    const Session& session;
    Duel& duel;
    Players& players;
    Chat& chat;
    QString currentGame; ///< The state that the board shows.
    /// The old avatars, which stay in view while the new ones load.
    QPointer<Node> remScreen;
    Timer remScreenTmr;
};
