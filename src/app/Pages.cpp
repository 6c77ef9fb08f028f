#include "app/Pages.h"

#include "app/Features.h"
#include "pages/AccountPages.h"
#include "pages/PlayPage.h"
#include "pages/ProposalPages.h"
#include "pages/SymptomPages.h"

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
        .accreditation = [&] { app.shell.pageSwitch.hideContent(PageId::AcrMenuPage); },
        .ownCard = [&] { app.players.showUserInfo(app.session.login()); },
        .game = [&](const QString& gameId) { app.duel.openGame(gameId); },
    };
}

} // namespace

Pages::Pages(Features& features)
    : builder(features.shell), mainPage(features.shell, features.session, features.profile,
                                        features.account, features.social, mainPageLinks(features)),
      app(features)
{
    defineAccountPages();
    defineWebLinkedPages();
    defineGamePages();
}

/// No button opens these; the help page links to them.
void Pages::defineWebLinkedPages()
{
    builder.define(PageId::SendQstPage, buildSendQstPage, app.proposal);
    builder.define(PageId::SendQstThmPage, buildSendQstThmPage, app.proposal);
    for (const SymptomSearch::Kind& kind : SymptomSearch::kinds)
        builder.define(kind.page, buildSymptomPage, app.symptoms, app.hints);
}

void Pages::defineAccountPages()
{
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

void Pages::defineGamePages()
{
    builder.define(PageId::PlayPage, buildPlayPage, app.search, app.players);
}
