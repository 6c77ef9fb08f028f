/*
 * Routes tournament replies to the list page and to the online tournament's question page. Coins
 * and waiting counts come with each applied update, while a separate reply carries the count for
 * "otnWait". A question reply ends the matching searches and opens the question; its verdict
 * counts only while that page is shown.
 */
#include "replies/TournamentReplies.h"

#include "features/GameSearch.h"
#include "features/OnlineTournament.h"
#include "features/Question.h"
#include "features/Tournaments.h"
#include "pages/OTournQstPage.h"
#include "pages/TournsPage.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/TournamentRecords.h"
#include "replies/UpdateReply.h"

namespace {

using enum ReplyCode;

void refreshList(const UpdateRecord& record, Shell& shell, Tournaments& tournaments)
{
    showCoinsOnAccount(shell, record.gold);
    // The coins are refreshed by every update, but the counts are optional. The test is for
    // presence, not for zero: a count of 0 is still stored and shown, and a missing one leaves
    // both old counts in place.
    if (!record.otournWait)
        return;
    tournaments.otournWait = *record.otournWait;
    tournaments.otournWait2 = record.otournWait2;
    showWaitingCount(shell, "otournWait", tournaments.otournWait);
}

// A right answer needs one number, as the chosen answer is the right one; a wrong answer needs
// both.
void showVerdict(const OTournAnswerRecord& verdict, Question& question)
{
    if (verdict.isRight)
        question.showRight(verdict.chosenAnswer);
    else
        question.showWrong(verdict.chosenAnswer, verdict.rightAnswer);
}

} // namespace

void addTournListReplies(ReplyDispatcher& dispatcher, UpdateReply& update, Shell& shell,
                         Tournaments& tournaments)
{
    update.applied.connect(
        [&](const UpdateRecord& record) { refreshList(record, shell, tournaments); });
    dispatcher.on(onlineTournamentWaitingReply, [&](const ReplyFrame& reply) {
        showWaitingCount(shell, "otnWait", reply.fields.integer(2));
    });
    // An error is read by its code alone, so any of them may be the answer to a registration.
    dispatcher.errorArrived.connect([&tournaments] { tournaments.endJoining(); });
    dispatcher.on(tournamentAcceptedReply, [&] {
        // Joining ends before the list is opened again, so that the list is not built while a
        // registration still counts as pending. The list keeps its current type.
        tournaments.endJoining();
        tournaments.openList(tournaments.tournsType);
        shell.sounds.playSound(Sound::Snd4);
    });
}

void addOnlineTournamentReplies(ReplyDispatcher& dispatcher, Shell& shell,
                                OnlineTournament& tournament, GameSearch& search,
                                Question& question, Players& players)
{
    // Registers one question reply for a tournament type. The type is captured by value, because
    // the parameter is gone when the reply arrives.
    const auto opensQuestion = [&](ReplyCode code, OnlineTournament::Type type) {
        dispatcher.on(code, [&search, &tournament, type](const ReplyFrame& reply) {
            using enum SearchMode;
            // All three modes are stopped for either type, so no tournament search is left marked
            // as running beside an open question.
            search.setRunning({searchPlayTr, searchPlayTrOtn, searchPlayTr3}, false);
            tournament.openQuestion(type, reply.fields.text(2));
        });
    };
    opensQuestion(otnQuestionReply, OnlineTournament::Otn);
    opensQuestion(otournQuestionReply, OnlineTournament::OTourn);
    dispatcher.on(onlineTournamentAnswerReply, [&](const ReplyFrame& reply) {
        // A verdict that arrives after the player has left the page is dropped.
        if (shell.pageSwitch.isShown(PageId::OTournQstPage))
            showVerdict(OTournAnswerRecord::parse(reply), question);
    });
    dispatcher.on(participantAnsweredReply, [&](const ReplyFrame& reply) {
        showParticipantAnswer(shell, ParticipantAnswerRecord::parse(reply), players);
    });
}
