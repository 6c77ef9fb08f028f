#include "app/Pages.h"

#include "app/Features.h"
#include "app/StudyPages.h"
#include "pages/AccountPages.h"
#include "pages/BracketPage.h"
#include "pages/DuelPages.h"
#include "pages/EndPage.h"
#include "pages/OTournQstPage.h"
#include "pages/PlayPage.h"
#include "pages/TournsPage.h"

namespace {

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
                app.questionBase.goQstBaseThm(QuestionBase::reportsTheme,
                                              app.shell.ln.plain("QstReports"));
            },
        .accreditation = [&] { app.accreditation.goTests(); },
        .ownCard = [&] { app.players.showUserInfo(app.session.login()); },
        .game = [&](const QString& gameId) { app.duel.openGame(gameId); },
    };
}

} // namespace

Pages::Pages(Features& features)
    : builder(features.shell), mainPage(features.shell, features.session, features.profile,
                                        features.account, features.social, mainPageLinks(features)),
      board(features.shell, features.session, features.duel, features.players, features.chat),
      app(features)
{
    defineAccountPages();
    defineStudyPages(builder, app);
    defineGamePages();
}

void Pages::defineAccountPages()
{
    builder.define(PageId::MainPage, [this](Page& page) { mainPage.build(page); });
    builder.define(PageId::LoginPage, buildLoginPage, app.session, app.account, app.social);
    builder.define(PageId::PassRecPage, buildPassRecPage, app.account);
    builder.define(PageId::RegPage, buildRegPage, app.account);
    builder.define(PageId::SettingsPage, buildSettingsPage, app.profile, app.account, app.hints);
    builder.define(PageId::AvaPage, buildAvaPage, app.profile, app.account);
    builder.define(PageId::BgsPage, buildBgsPage, app.account);
    builder.define(PageId::StatPage, buildStatPage);
}

void Pages::defineGamePages()
{
    builder.define(PageId::PlayPage, buildPlayPage, app.search, app.players);
    builder.define(PageId::GamePage, [this](Page& page) { board.build(page); });
    builder.define(PageId::ThemesPage, buildThemesPage, app.duel);
    builder.define(PageId::GameQstPage, buildGameQstPage, app.duel, app.question, app.reports);
    builder.define(PageId::EndPage, buildEndPage, app.session, app.account, app.coins);
    builder.define(PageId::TournsPage, buildTournsPage, app.profile, app.tournaments, app.search,
                   app.coins);
    builder.define(PageId::TournPage, buildTournPage, app.bracketZoom, app.players);
    builder.define(PageId::OTournQstPage, buildOTournQstPage, app.onlineTournament, app.duel);
}
