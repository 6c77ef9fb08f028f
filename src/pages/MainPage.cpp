/*
 * Builds the home screen and updates parts of it in place. The build goes from the top down: a
 * card with the profile or a welcome, the menu, the heading with the tallies and a holder for the
 * games. The card, heading, tallies and holder carry names, by which showGames and refresh find
 * them again later, so a name must be changed in all its uses. Both updates first check that this
 * page is shown.
 */
#include "pages/MainPage.h"

#include "features/Account.h"
#include "pages/GamesList.h"
#include "pages/PlayerViews.h"
#include "pages/ProfilePanel.h"
#include "pages/SignInViews.h"
#include "platform/Stage.h"

namespace {

/// A poll may replace the rows between a press and its release, which must not lose the tap.
void takeClicksForRows(Node& list, const Stage& stage)
{
    list.setChildrenTakePointer(false);
    // The rows are looked up at the time of the tap, so the handler set once on the list also
    // serves rows that showGames puts in later.
    list.onClick([&list, &stage] {
        for (Node* row : list.nodes())
            if (row->nodeAt(row->mapFromScene(stage.pointer())))
                return row->clicked();
    });
}

} // namespace

// All but the links are kept as references, and handlers on the page capture this object, so it
// must outlive the page's controls.
MainPage::MainPage(Shell& shell, const Session& session, const Profile& profile, Account& account,
                   SocialLogin& social, Links links)
    : shell(shell), session(session), profile(profile), account(account), social(social),
      links(std::move(links))
{
}

void MainPage::build(Page& page)
{
    page.setTitle("AppName");
    page.y = 0;
    addPanel(page);
    addButtons(page);
    addGamesHeading(page);
    // The holder has to exist before showGames, which looks it up by name and gives up without it.
    Node& games = page.addHolder("games");
    games.setY(page.bottom());
    takeClicksForRows(games, shell.platform.stage);
    if (session.logined)
        showGames();
}

void MainPage::addPanel(Page& page)
{
    SpriteD& card = page.card([this](Column& panel) {
        // Offline mode is tested first, so it shows its notice even when the session is signed in.
        if (session.offlineMode)
            panel.paragraph("OfflineMode", {.align = Align::Center});
        else if (session.logined)
            fillProfilePanel(panel, session.login(), profile);
        else
            fillWelcome(panel);
    });
    card.setName("spr");
    // Signed in, the whole card is one target that leads to the player's own card. Signed out, the
    // children must take the pointer, or the login button, flags and icons would not react.
    card.setChildrenTakePointer(!session.logined);
    if (session.logined)
        card.onClick(links.ownCard);
}

void MainPage::fillWelcome(Column& panel)
{
    const qreal iconSide = 3 * panel.PADDING;
    panel.paragraph("WelcomeTxt", {.align = Align::Center});
    const auto [russian, english] = addLanguageFlags(panel, account, iconSide);
    panel.row({&russian, &panel.addButton("Login", [this] { account.goLogin(); }), &english},
              Align::Center, 2 * panel.PADDING);
    panel.gap = panel.PADDING / 2;
    panel.label(panel.ln("LoginVia") + ": ", {.align = Align::Center});
    addSocialIcons(panel, social, iconSide);
}

void MainPage::addButtons(Page& page)
{
    // Signing in enables most entries, but play and tournaments also need an avatar. A signed-in
    // player without one gets a warning that leads to choosing it.
    const ButtonLook signedIn{.enabled = session.logined};
    const ButtonLook withAvatar{.enabled = session.logined && profile.hasAvatar()};
    if (session.logined && !profile.hasAvatar())
        page.paragraph("NoSpecWarning", {.align = Align::Center}).onClick([this] {
            account.goAva();
        });
    page.button("Play", links.play, withAvatar);
    page.button("Tourns", links.tournaments, withAvatar);
    page.button("DWay", links.doctorsWay, signedIn);
    page.button("Rank", links.ratings, signedIn);
    page.button("Invites", links.invitations, signedIn);
    page.button("QstBase", links.questionBase, signedIn);
    page.button("QstReports", links.questionReports, signedIn);
    if (shell.language.isRussian())
        page.button("SpTests", links.accreditation);
}

void MainPage::addGamesHeading(Page& page)
{
    SpriteD& heading = page.heading("LastGames");
    heading.setName("spr2");
    if (!session.logined)
        return heading.child<Label>("text")->setMaxAlpha(0.5);
    // The tallies start without text. showTallies fills and places them, and refresh uses it again
    // when the numbers change.
    addTally(page, "gmWin", {}, WINS_COLOR);
    addTally(page, "gmLose", {}, LOSSES_COLOR);
    showTallies();
}

void MainPage::showTallies()
{
    auto* wins = shell.content.child<Label>("gmWin");
    auto* losses = shell.content.child<Label>("gmLose");
    if (!wins || !losses)
        return;
    const qreal PADDING = shell.layout.PADDING;
    // The texts are set before the placing, because the positions depend on the labels' widths.
    setTally(*wins, profile.gmWin);
    setTally(*losses, profile.gmLose);
    // The negative gap, the label's own width plus PADDING, puts the losses inside the right end
    // of the heading. The wins are then placed from the losses, so this order matters.
    placeAfter(*losses, *shell.content.child("spr2"), -losses->width() - PADDING);
    placeBefore(*wins, *losses, PADDING / 3);
}

void MainPage::showGames()
{
    Node* holder = shell.content.child("games");
    if (!shell.pageSwitch.isShown(PageId::MainPage) || !holder)
        return;
    cleanContent(*holder);
    Column column(shell.ui, *holder, shell.layout.PADDING);
    const GameList list = GameList::parse(profile.currentGames, profile.oldGames);
    if (list.games.empty()) {
        column.space();
        column.empty();
    } else {
        // The list's result also switches the turn sign in the status bar.
        shell.statusBar.playerTurn.setVisible(addGames(column, list, session.login(), links.game));
    }
    shell.scroller.initScroll();
}

void MainPage::refresh()
{
    auto* panel = shell.content.child<SpriteD>("spr");
    if (!shell.pageSwitch.isShown(PageId::MainPage) || !panel)
        return;
    showTallies();
    // Only the panel is updated. If its height changes, what lies below is shifted by the
    // difference rather than built again.
    if (const qreal growth = refreshProfilePanel(*panel, profile); growth != 0)
        shell.scroller.shiftBelow(*panel, growth);
}
