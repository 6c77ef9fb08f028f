/*
 * Registers with the builder a function for each page, together with the features that the
 * function needs. The constructor does all of it, group by group, so the pages are defined before
 * AppMain starts the app. MainPage and GamePage are built by objects kept here, which Replies is
 * also given so that server replies can reach them. The other pages are built by free functions.
 */
#include "app/Pages.h"

#include "app/Features.h"
#include "app/StudyPages.h"
#include "pages/AccountPages.h"
#include "pages/BracketPage.h"
#include "pages/ChatPage.h"
#include "pages/ConversationPages.h"
#include "pages/DuelPages.h"
#include "pages/EndPage.h"
#include "pages/EventsPage.h"
#include "pages/FriendPages.h"
#include "pages/OTournQstPage.h"
#include "pages/PlayPage.h"
#include "pages/PlayerPages.h"
#include "pages/ProposalPages.h"
#include "pages/QuestionBasePages.h"
#include "pages/RatingPages.h"
#include "pages/SymptomPages.h"
#include "pages/TournsPage.h"

namespace {

// The lambdas capture what `app` refers to, not the parameter itself, so they stay valid after the
// return for as long as the features live. Each reads its values when it is called: `ownCard`
// takes the login of that moment, not the one at start.
MainPage::Links mainPageLinks(Features& app)
{
    return {
        .play = [&] { app.search.goPlayPage(); },
        .tournaments = [&] { app.tournaments.goTourns(); },
        .doctorsWay = [&] { app.way.goWay(); },
        .ratings = [&] { app.ratings.goRankM(); },
        .invitations = [&] { app.friends.goInvites(); },
        .questionBase = [&] { app.questionBase.goQstBase(); },
        .questionReports =
            [&] {
                // The reports open as a theme of the question base, under a fixed theme and with a
                // title looked up at each call.
                app.questionBase.goQstBaseThm(QuestionBase::reportsTheme,
                                              app.shell.ln.plain("QstReports"));
            },
        .accreditation = [&] { app.accreditation.goTests(); },
        .ownCard = [&] { app.players.showUserInfo(app.session.login()); },
        .game = [&](const QString& gameId) { app.duel.openGame(gameId); },
    };
}

} // namespace

// The members take their features from the parameter because `app` is declared last in the class
// and is not yet bound while they are built. The define methods run in the body, where `app` can
// be used.
Pages::Pages(Features& features)
    : builder(features.shell), mainPage(features.shell, features.session, features.profile,
                                        features.account, features.social, mainPageLinks(features)),
      board(features.shell, features.session, features.duel, features.players, features.chat),
      app(features)
{
    defineAccountPages();
    defineWebLinkedPages();
    // A free function, so it is handed the builder and the features that the methods around it
    // reach as members.
    defineStudyPages(builder, app);
    defineCommunityPages();
    defineRatingPages();
    defineQuestionBasePages();
    defineGamePages();
}

/// No button opens these; the help page links to them.
void Pages::defineWebLinkedPages()
{
    builder.define(PageId::SendQstPage, buildSendQstPage, app.proposal);
    builder.define(PageId::SendQstThmPage, buildSendQstThmPage, app.proposal);
    // One function builds the page of every kind. A kind added to `kinds` gets its page here
    // without further work, but the swipes between these pages have their own table in Navigation.
    for (const SymptomSearch::Kind& kind : SymptomSearch::kinds)
        builder.define(kind.page, buildSymptomPage, app.symptoms, app.hints);
}

void Pages::defineAccountPages()
{
    // The lambda holds `this`, so the Pages object must stay in place for as long as the builder
    // can call it.
    builder.define(PageId::MainPage, [this](Page& page) { mainPage.build(page); });
    builder.define(PageId::LoginPage, buildLoginPage, app.session, app.account, app.social);
    builder.define(PageId::PassRecPage, buildPassRecPage, app.account);
    builder.define(PageId::RegPage, buildRegPage, app.account);
    builder.define(PageId::RegSocPage, buildRegSocPage, app.account, app.social);
    builder.define(PageId::SettingsPage, buildSettingsPage, app.profile, app.account, app.hints);
    builder.define(PageId::AvaPage, buildAvaPage, app.profile, app.account);
    builder.define(PageId::BgsPage, buildBgsPage, app.account);
    builder.define(PageId::StatPage, buildStatPage);
}

void Pages::defineCommunityPages()
{
    using enum PageId;
    builder.define(EventsPage, buildEventsPage, app.friends);
    builder.define(MessagesPage, buildMessagesPage, app.chat, app.players);
    builder.define(NewMessPage, buildNewMessPage, app.chat);
    builder.define(WriteToUserPage, buildWriteToUserPage, app.session, app.profile, app.chat);
    // Unlike the lines around it, this defines no page and runs at once, while Pages is being
    // constructed.
    followChat(app.shell, app.session, app.chat, app.outbox);
    builder.define(InvitesPage, buildInvitesPage, app.friends);
    builder.define(FriendsPage, buildFriendsPage, app.friends, app.players, app.blackList);
    builder.define(BlackListPage, buildBlackListPage, app.blackList, app.players);
    builder.define(SearchPlayerPage, buildSearchPlayerPage, app.players);
    builder.define(PlOnlListPage, buildPlOnlListPage, app.players);
}

void Pages::defineRatingPages()
{
    using enum Ratings::Kind;
    // A kind left out of this list would get no page from here, even if `goRank` were called with
    // it.
    for (const auto kind : {Overall, Universities, OwnUniversity, OfTheMonth, OneUniversity})
        builder.define(Ratings::pageOf(kind), [this, kind](Page& page) {
            // `kind` is captured by value because the loop variable ends with its turn, while the
            // builder may call this later.
            buildRankPage(page, kind, app.profile, app.ratings, app.players);
        });
}

void Pages::defineQuestionBasePages()
{
    using enum PageId;
    builder.define(QstBasePage, buildQstBasePage, app.questionBase);
    builder.define(QstBaseThmPage, buildQstBaseThmPage, app.profile, app.questionBase);
    builder.define(QstBaseQstPage, buildQstBaseQstPage, app.session, app.questionBase, app.players);
    builder.define(QstBaseAddPage, buildQstBaseAddPage, app.questionBase);
    builder.define(EditUserQstPage, buildEditUserQstPage, app.questionBase);
}

void Pages::defineGamePages()
{
    builder.define(PageId::PlayPage, buildPlayPage, app.search, app.players);
    // The board is a member because the handlers for turn replies work on the same object.
    builder.define(PageId::GamePage, [this](Page& page) { board.build(page); });
    builder.define(PageId::ThemesPage, buildThemesPage, app.duel);
    builder.define(PageId::GameQstPage, buildGameQstPage, app.duel, app.question, app.reports);
    builder.define(PageId::EndPage, buildEndPage, app.session, app.account, app.coins);
    builder.define(PageId::TournsPage, buildTournsPage, app.profile, app.tournaments, app.search,
                   app.coins);
    // The zoom belongs to Features, so its state does not depend on how long the page's content
    // lives.
    builder.define(PageId::TournPage, buildTournPage, app.bracketZoom, app.players);
    builder.define(PageId::OTournQstPage, buildOTournQstPage, app.onlineTournament, app.duel);
}
