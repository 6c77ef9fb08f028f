/*
 * Draws a duel's board and redraws it when a new state differs visibly from the one shown. build()
 * and update() store the state and hand over to initGame, which compares it with the previous one
 * and decides on redrawing and sound. A redraw clears the whole content, so a picture of the old
 * avatars is put in first and taken away by a timer, which avoids a flicker while the new ones
 * load. The state text, the cover and its timer are shared by these steps.
 */
#include "pages/DuelBoard.h"

#include "features/Chat.h"
#include "features/Duel.h"
#include "features/Players.h"
#include "platform/Snapshot.h"
#include "shell/Formatting.h"

namespace {

std::unique_ptr<Picture> pictureOf(Node& layer)
{
    // Rounded up to whole pixels so that no edge of the layer is cut off.
    const QSizeF size(std::ceil(layer.width()), std::ceil(layer.height()));
    auto picture =
        std::make_unique<Picture>(snapshot(layer, {{}, size}, screenDensity(layer)), size);
    picture->setName("screenshot");
    picture->setRough();
    picture->setTakesPointer(false);
    return picture;
}

} // namespace

DuelBoard::DuelBoard(Shell& shell, const Session& session, Duel& duel, Players& players, Chat& chat)
    : shell(shell), session(session), duel(duel), players(players), chat(chat),
      remScreenTmr(shell.clock, 300ms, Timer::Once, [this] { remScreenGo(); })
{
}

void DuelBoard::build(Page& page)
{
    page.setTitle("Game");
    currentGame = page.data;
    initGame();
}

void DuelBoard::update(const QString& state)
{
    // The exchange stores the new state before initGame runs and passes the old one along for the
    // comparison.
    if (!state.isEmpty() && state != currentGame)
        initGame(std::exchange(currentGame, state));
}

void DuelBoard::initGame(const QString& previous)
{
    if (!shell.pageSwitch.isShown(PageId::GamePage) || currentGame.isEmpty())
        return;
    const auto game = GameStateRecord::parse(currentGame);
    const BoardChange change = GameStateRecord::changeBetween(previous, currentGame);
    duel.curGame = game.gameId;
    if (change == BoardChange::none) {
        currentGame = previous; // So that small steps of the clock add up.
        return;
    }
    shell.logs.traceE("init game");
    redraw(game);
    // There is no previous state when the page has just been built, so opening the board stays
    // silent.
    if (!previous.isEmpty() && change == BoardChange::beyondTime)
        shell.sounds.playSound(game.isMoveOf(session.login()) ? Sound::Snd12 : Sound::Snd11);
}

void DuelBoard::redraw(const GameStateRecord& game)
{
    // The picture must be taken before the content is cleared, which removes this layer. On a
    // first draw there is none, and no cover is made.
    Node* oldAvatars = shell.content.child("avaSpr");
    auto cover = oldAvatars ? pictureOf(*oldAvatars) : nullptr;
    // An earlier cover goes first, so that there is at most one.
    remScreenGo();
    shell.windows.raise();
    cleanContent(shell.content, false);
    draw(game);
    if (cover) {
        remScreen = &shell.content.adopt(std::move(cover));
        remScreenTmr.start(); // A running count goes on: quick redraws uncover together.
    }
    // The new avatars lie over the cover and hide it as they appear; the windows must then be
    // raised again to stay on top of both.
    shell.content.child("avaSpr")->raise();
    shell.windows.raise();
    shell.scroller.initScroll();
}

void DuelBoard::draw(const GameStateRecord& game)
{
    Column page(shell.ui, shell.content, shell.layout.PADDING);
    Surface avatars(shell.ui, page.addHolder("avaSpr"));
    addCards(page, avatars, game);
    addWideButton(page, game);
}

void DuelBoard::addCards(Column& page, Surface& avatars, const GameStateRecord& game)
{
    std::vector<BoardPlayer> seats = game.players;
    // The player's own card comes first and the others keep their order: A, B, own becomes own, A,
    // B.
    std::stable_partition(seats.begin(), seats.end(), [this](const BoardPlayer& player) {
        return player.login == session.login();
    });
    QPointF place;
    for (size_t index = 0; index < seats.size(); ++index) {
        const BoardPlayer& player = seats[index];
        // An even index starts a row at the left, and an odd one takes the same height at half the
        // width. Seats 0 and 1 share a row, and seat 2 begins the next.
        place = index % 2 == 0 ? QPointF(0, page.y) : QPointF(page.width / 2, place.y());
        const BoardCardActions actions = actionsFor(player.login, game.isOver);
        page.continueBelow(addBoardCard(page, avatars, place, game, player, actions).bottom());
    }
}

BoardCardActions DuelBoard::actionsFor(const QString& login, bool isOver) const
{
    // Whether the game is over is fixed when the card is drawn; a redraw makes new actions.
    const Action contact = [this, login, isOver] {
        isOver ? duel.inviteUser(login) : chat.writeToUser(login);
    };
    return {.showPlayer = [this, login] { players.showUserInfo(login); },
            .contact = login == session.login() ? nullptr : contact};
}

void DuelBoard::addWideButton(Column& page, const GameStateRecord& game)
{
    if (game.isOver)
        page.button(page.ln("GameComplete") + " " + formatDate(game.endTime), {});
    else if (game.isMoveOf(session.login()))
        page.button("Play", [this] { duel.startPlay(); });
    else
        page.button("OpponentTurn", {}, {.enabled = false});
}

void DuelBoard::remScreenGo()
{
    Node* cover = std::exchange(remScreen, nullptr);
    // The pointer clears itself if the cover was deleted along with the content, so a late timer
    // does nothing.
    if (!cover || !cover->parentNode())
        return;
    cover->removeElem();
    shell.scroller.initScroll();
}
