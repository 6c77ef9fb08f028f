/*
 * Drives a duel from the server's replies: its start, its turns, the verdicts on answers and its
 * end. Turn replies name their game in field 2, which goes to Duel before a page is opened for it.
 * Answer replies act on the question page alone and are dropped elsewhere. The board also gets the
 * current games from each update that UpdateReply has applied.
 */
#include "replies/DuelReplies.h"

#include "features/Duel.h"
#include "features/GameEnd.h"
#include "features/GameSearch.h"
#include "features/Question.h"
#include "pages/DuelBoard.h"
#include "protocol/records/AccountRecords.h"
#include "replies/UpdateReply.h"

namespace {

using enum ReplyCode;

// Search state is settled first, whichever page is shown. With MainPage current and no page
// reserved, the game opens at once; with a page outside the list, or with one reserved, the player
// gets a notice instead.
void startGame(const GameStartRecord& start, Shell& shell, GameSearch& search, Duel& duel)
{
    using enum PageId;
    search.clearAll();
    search.lockQuickGames();
    // The board would not open before an end page that is on its way: the notice tells of it.
    if (isOneOf(shell.pageSwitch.curPage, {MainPage, InvitesPage, PlayPage})
        && !shell.pageSwitch.isReserved())
        duel.openGame(start.gameId);
    else
        shell.notices.showNotice("GameWithYouStarts");
    // The sound is independent of the page: 0 plays Snd3, 1 plays Snd9, and another value stays
    // silent.
    if (start.soundFlag == 0)
        shell.sounds.playSound(Sound::Snd3);
    else if (start.soundFlag == 1)
        shell.sounds.playSound(Sound::Snd9);
}

} // namespace

void addGameStartAndEndReplies(ReplyDispatcher& dispatcher, Shell& shell, GameSearch& search,
                               Duel& duel, GameEnd& gameEnd)
{
    dispatcher.on(gameStartsReply, [&](const ReplyFrame& reply) {
        startGame(GameStartRecord::parse(reply), shell, search, duel);
    });
    dispatcher.on(gameOverReply,
                  [&](const ReplyFrame& reply) { gameEnd.onGameOver(reply.fields.text(2)); });
}

void addTurnReplies(ReplyDispatcher& dispatcher, UpdateReply& update, Shell& shell, Duel& duel,
                    DuelBoard& board)
{
    update.applied.connect([&](const UpdateRecord& record) { board.update(record.currentGame); });
    dispatcher.on(startRoundReply, [&](const ReplyFrame& reply) {
        // The duel must follow the game of this reply before play starts, since startPlay is not
        // told which game is meant.
        duel.follow(reply.fields.text(2));
        duel.startPlay();
    });
    dispatcher.on(chooseThemeReply, [&](const ReplyFrame& reply) {
        duel.follow(reply.fields.text(2));
        shell.pageSwitch.redirectTo(PageId::ThemesPage, reply.fields.text(3));
    });
    dispatcher.on(gameQuestionReply, [&](const ReplyFrame& reply) {
        duel.follow(reply.fields.text(2));
        shell.pageSwitch.redirectTo(PageId::GameQstPage, reply.fields.text(3));
        // The theme in field 4 is optional; when it is empty, the question page opens without a
        // notice.
        if (const QString theme = reply.fields.text(4); !theme.isEmpty())
            shell.notices.showNotice(shell.ln.labelled("Thm", theme));
    });
    dispatcher.on(roundOverReply,
                  [&](const ReplyFrame& reply) { duel.openGame(reply.fields.text(2)); });
}

void addAnswerReplies(ReplyDispatcher& dispatcher, Shell& shell, Question& question)
{
    // Wraps a handler so that it runs only while the question page is shown. The check is made
    // when the reply arrives, not at registration, so a verdict that comes after the player has
    // left is ignored. The handler is captured by value because this parameter is gone by then.
    const auto onQuestionPage = [&](ReplyCode code, auto handler) {
        dispatcher.on(code, [&shell, handler](const ReplyFrame& reply) {
            if (shell.pageSwitch.isShown(PageId::GameQstPage))
                handler(reply.fields);
        });
    };
    onQuestionPage(rightAnswerReply, [&](const Fields& fields) {
        question.ansTmr.stop();
        question.showRight(fields.integer(3));
    });
    onQuestionPage(wrongAnswerReply, [&](const Fields& fields) {
        question.ansTmr.stop();
        // Field 3 is the chosen answer and field 4 the right one.
        question.showWrong(fields.integer(3), fields.integer(4));
    });
    onQuestionPage(wrongAnswerRemovedReply, [&](const Fields& fields) {
        // A number without a button gives null, and then nothing is hidden.
        if (Button* answer = question.answer(fields.integer(2)))
            answer->hide();
    });
}
