#pragma once

#include "pages/Page.h"

class Account;
class Session;
class SocialLogin;
struct Profile;

/// The home screen. It is kept up to date while it is shown.
class MainPage {
public:
    /// Where its controls lead.
    struct Links {
        Action play;
        Action tournaments;
        Action doctorsWay;
        Action ratings;
        Action invitations;
        Action questionBase;
        Action questionReports;
        Action accreditation;
        Action ownCard;
        std::function<void(const QString& gameId)> game;
    };

    MainPage(Shell& shell, const Session& session, const Profile& profile, Account& account,
             SocialLogin& social, Links links);

    void build(Page& page);
    /// These two do nothing while another page is shown.
    void showGames();
    void refresh();

private:
    void addPanel(Page& page);
    void fillWelcome(Column& panel);
    void addButtons(Page& page);
    void addGamesHeading(Page& page);
    void showTallies();

    Shell& shell;
    const Session& session;
    const Profile& profile;
    Account& account;
    SocialLogin& social;
    Links links;
};
