/*
 * Links the server's replies to the features and pages that handle them. Each frame from the link
 * goes to one dispatcher, which the add functions fill with handlers during construction. Turn and
 * tournament list replies share `update`, whose `applied` signal also drives the outbox.
 */
#include "app/Replies.h"

#include "app/Features.h"
#include "app/Pages.h"
#include "pages/PlayerCard.h"
#include "replies/AccountReplies.h"
#include "replies/ChatReplies.h"
#include "replies/CoinReplies.h"
#include "replies/DuelReplies.h"
#include "replies/NoticeReplies.h"
#include "replies/PageDataReplies.h"
#include "replies/PlayerReplies.h"
#include "replies/QuestionBaseReplies.h"
#include "replies/RatingReplies.h"
#include "replies/SearchReplies.h"
#include "replies/SocialLoginReplies.h"
#include "replies/SymptomReplies.h"
#include "replies/TournamentReplies.h"
#include "replies/WayReplies.h"

// `session` and `update` are built with the dispatcher, so it has to be declared ahead of them.
Replies::Replies(Features& app, Pages& pages)
    : session(dispatcher, app.shell, app.session, app.profile, app.connection, app.account),
      update(dispatcher, app.profile, app.connection, app.counters, pages.mainPage)
{
    // The lambda holds `this`, so this object must neither move nor go while the link can still
    // raise replies.
    app.link.replied.connect([this](const ReplyFrame& reply) { dispatcher.dispatch(reply); });
    addNoticeReplies(dispatcher, app.shell.notices);
    addPageDataReplies(dispatcher, app.shell.pageSwitch);
    addAccountReplies(dispatcher, app.shell, app.account, app.hints);
    addSocialLoginReplies(dispatcher, app.social, app.account);
    addSymptomReplies(dispatcher, app.shell, app.symptoms);
    addGameReplies(app, pages);
    addWayReplies(dispatcher, app.shell, app.way, app.question);
    addCommunityReplies(app);
    addCoinReplies(dispatcher, app.shell, app.coins);
}

// `pages` is needed for the duel board alone, which the turn replies work on.
void Replies::addGameReplies(Features& app, Pages& pages)
{
    addSearchReplies(dispatcher, app.search);
    addGameStartAndEndReplies(dispatcher, app.shell, app.search, app.duel, app.gameEnd);
    addTurnReplies(dispatcher, update, app.shell, app.duel, pages.board);
    addAnswerReplies(dispatcher, app.shell, app.question);
    addTournListReplies(dispatcher, update, app.shell, app.tournaments);
    addOnlineTournamentReplies(dispatcher, app.shell, app.onlineTournament, app.search,
                               app.question, app.players);
}

void Replies::addCommunityReplies(Features& app)
{
    addChatReplies(dispatcher, app.chat, app.outbox, app.events);
    // The record is ignored, as the outbox needs only the fact that an update was applied.
    update.applied.connect([&app](const UpdateRecord&) { app.outbox.countUpdate(); });
    // The features are given by position, so their order must follow that of PlayerCard.
    const PlayerCard card{app.shell,   app.session, app.account,   app.players,
                          app.friends, app.chat,    app.blackList, app.duel};
    addPlayerReplies(dispatcher, card, app.profile, app.players);
    addRatingReplies(dispatcher, app.shell, app.ratings);
    addQuestionBaseReplies(dispatcher, app.shell, app.questionBase, app.players);
}
