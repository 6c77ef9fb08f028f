/*
 * Declares the class that ties session state to the server's replies. Construction registers all
 * handlers; there are no other public methods.
 */
#pragma once

#include "link/ReplyDispatcher.h"

class Account;
class Connection;
class Session;
class Shell;
struct LoginRecord;
struct Profile;

/// The steps that every reply takes, the sign-in, and the ways in which a sign-in fails.
class SessionReplies {
public:
    SessionReplies(ReplyDispatcher& dispatcher, Shell& shell, Session& session, Profile& profile,
                   Connection& connection, Account& account);

private:
    void addCommonSteps(ReplyDispatcher& dispatcher);
    void addRefusals(ReplyDispatcher& dispatcher);
    // Starts the timers only for a signed-in player.
    void keepTimersRunning();
    void signIn(const ReplyFrame& reply);
    void takeProfile(const LoginRecord& record);
    void openFirstPage(bool isNewAccount, bool wasSignedIn);
    void rejectCredentials();
    // Adds a sound and a rebuilt main page to rejectCredentials, when the start-up was already
    // over.
    void rejectWrongCredentials();
    void holdSignIn();
    void endStartUpSignedOut();

    // Held by reference, not owned: these objects must outlive this one.
    Shell& shell;
    Session& session;
    Profile& profile;
    Connection& connection;
    Account& account;
};
