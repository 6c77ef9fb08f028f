/*
 * Builds the features of the host in one object and hands their commands, routes and timed work to
 * its owner. Features are passed to one another's constructors, so the order of the members is the
 * order of construction: a feature has to stand below those it is given. Destruction runs the
 * other way, which lets a feature go before those it was built from. The options and the ground
 * belong to the owner and must outlive this object.
 */
#pragma once

#include "host/accounts/Bonuses.h"
#include "host/accounts/PasswordSignIn.h"
#include "host/accounts/Profiles.h"
#include "host/accounts/SocialSignIn.h"
#include "host/community/Chat.h"
#include "host/community/Friends.h"
#include "host/community/Invitations.h"
#include "host/community/Ratings.h"
#include "host/games/DuelTurns.h"
#include "host/games/Matchmaker.h"
#include "host/questions/Reviews.h"
#include "host/symptoms/SymptomSearch.h"
#include "host/tournaments/Organizer.h"
#include "host/tournaments/TournamentViews.h"
#include "host/way/DoctorsWay.h"
#include "host/web/Proposals.h"
#include "host/web/SitePages.h"
#include "host/web/SocialStandIn.h"

namespace host {

/// Every feature of the host, each built from those above it.
class Features {
public:
    // `diseases` is declared above `symptomSearch`, so it is already built when it is passed on
    // here. The port comes as a function because it may not be known yet at this point.
    Features(const Options& options, Ground& ground, std::function<quint16()> httpPort)
        : options(options), ground(ground), symptomSearch(diseases, std::move(httpPort))
    {
    }

    void addCommands(Commands& commands)
    {
        // The fold calls `addCommands` on each argument from left to right. A feature that gains
        // commands has to be put in this list, or they are not registered.
        const auto addAll = [&commands](auto&... feature) { (feature.addCommands(commands), ...); };
        addAll(society.events, society.answers, duelTurns, liveGames, matchmaker, organizer,
               tournamentViews, status, passwordSignIn, socialSignIn, profiles, bonuses, doctorsWay,
               chat, friends, invitations, directory, ratings, questionBase, reviews,
               symptomSearch);
    }

    void addRoutes(Routes& routes)
    {
        sitePages.addRoutes(routes);
        socialStandIn.addRoutes(routes);
        proposals.addRoutes(routes);
    }

    /// What the host does by itself as time passes.
    std::vector<std::function<void()>> chores()
    {
        // Each entry captures `this`, so the list must not outlive the object. The entries stay
        // separate so that the caller can run each in a transaction of its own.
        return {[this] { matchmaker.tick(); }, [this] { invitations.tick(); },
                [this] { referee.tick(); }, [this] { liveGames.tick(); },
                [this] { organizer.tick(); }};
    }

private:
    const Options& options;
    Ground& ground;

    const Bank bank{options.packageFolder + "/langs/" + ground.language.code() + "/acr_tests.db"};
    // Read from the `ru` folder whatever the host's language is, unlike the bank above.
    const Diseases diseases{options.packageFolder + "/langs/ru/diseases.db"};
    Society society{ground, bank};

    // Passed to the referee, the matchmaker, the tournament views and the status, so it stands
    // above all four.
    Searches searches{ground};
    Referee referee{ground, bank, society, searches};
    DuelViews duelViews{ground, society.players};
    DuelTurns duelTurns{ground, bank, society.players, referee, duelViews};
    LiveGames liveGames{ground, bank, society};
    Matchmaker matchmaker{ground, bank, society, searches, referee, liveGames};
    Organizer organizer{ground, bank, society, referee};
    TournamentViews tournamentViews{ground, society.players, searches, liveGames};

    Status status{ground, society, duelViews, searches};
    PasswordSignIn passwordSignIn{options, ground, society, status};
    SocialSignIn socialSignIn{options, ground, society, status};
    Profiles profiles{ground, society};
    Bonuses bonuses{ground, society.players};

    DoctorsWay doctorsWay{ground, bank, society};
    Chat chat{ground, society.players, options.limits};
    Friends friends{ground, society};
    Invitations invitations{ground, bank, society, referee};
    Directory directory{ground, society};
    Ratings ratings{ground, society, directory};
    QuestionBase questionBase{ground, bank, society};
    Reviews reviews{ground, society, questionBase, options.limits.questionReports};
    // Built in the constructor's initialiser list, since it takes the port function, which is not
    // kept as a member.
    SymptomSearch symptomSearch;

    SitePages sitePages{options.packageFolder, ground.language, bank, diseases};
    SocialStandIn socialStandIn{ground, options.limits.socialHandOversPerAddress};
    Proposals proposals{ground, options.limits.proposalsPerAddress};
};

} // namespace host
