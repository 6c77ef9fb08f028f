/*
 * Creates the features and hands each one the others that it needs. AppMain supplies the three
 * references in braces, and the default initialisers make the rest. Members are built in the order
 * of their declaration and destroyed in reverse, so a feature may use only what stands above it.
 */
#pragma once

#include "features/Account.h"
#include "features/Accreditation.h"
#include "features/BlackList.h"
#include "features/BracketZoom.h"
#include "features/Chat.h"
#include "features/Coins.h"
#include "features/Connection.h"
#include "features/Counters.h"
#include "features/DoctorsWay.h"
#include "features/Duel.h"
#include "features/Events.h"
#include "features/Friends.h"
#include "features/GameEnd.h"
#include "features/GameSearch.h"
#include "features/Hints.h"
#include "features/Lifecycle.h"
#include "features/OlderTests.h"
#include "features/OnlineTournament.h"
#include "features/Outbox.h"
#include "features/Players.h"
#include "features/PushMessages.h"
#include "features/Question.h"
#include "features/QuestionBase.h"
#include "features/QuestionProposal.h"
#include "features/QuestionReports.h"
#include "features/Ratings.h"
#include "features/SocialLogin.h"
#include "features/SymptomSearch.h"
#include "features/Tournaments.h"
#include "features/WebPages.h"
#include "store/LocalStore.h"

/// Every feature, each made from those that it builds on.
struct Features {
    // These belong to the owner and must outlive this struct. AppMain declares its own ahead of
    // `features`, so they are built earlier and destroyed later.
    Shell& shell;
    GameLink& link;
    LocalStore& store;

    Session session{shell.settings};
    // Built from `session`, which therefore has to stay above it.
    FeatureContext context{shell, link, session};
    Profile profile{};
    Counters counters{shell};
    Account account{context, profile};
    Hints hints{context};
    // One instance is shared by the duel, the online tournament and the test run, so a change of
    // its state by one is seen by the others.
    Question question{shell};

    // Playing against others
    Duel duel{context, question};
    GameEnd gameEnd{context, duel};
    Tournaments tournaments{context};
    BracketZoom bracketZoom{shell.scroller};
    OnlineTournament onlineTournament{context, question, tournaments};
    GameSearch search{context, tournaments};

    // The link
    Connection connection{context, duel};
    Lifecycle lifecycle{context, connection};

    // The web and outside services
    WebPages web{context};
    SocialLogin social{context, web, account};
    Coins coins{context};
    PushMessages push{context};
    QuestionProposal proposal{context};
    SymptomSearch symptoms{context, web};

    // Study
    DoctorsWay way{context, web};
    // Accreditation and OlderTests both work through this one run, though each is given its own
    // part of the store.
    TestRun testRun{shell, question};
    Accreditation accreditation{shell, store.accreditation, testRun};
    OlderTests olderTests{shell, store.older, testRun};

    // Community
    Players players{context};
    Friends friends{context};
    Events events{context, web};
    Chat chat{context, web, store.chat, counters};
    Outbox outbox{context, store.chat, chat};
    BlackList blackList{context, store.chat, chat};

    // Ratings and the question base
    Ratings ratings{context};
    QuestionBase questionBase{context};
    QuestionReports reports{context};
};
