#pragma once

#include "features/Feature.h"

class Duel;

/// Keeps the app in touch with the server: the end of the start-up, the poll, the reconnect and
/// offline mode.
class Connection final : public Feature {
public:
    Connection(const FeatureContext& context, const Duel& duel);

    /// Signs in with the stored credentials or, without them, ends the start-up on the main page.
    void setConfig();
    /// Takes the loading screen away and sets the timers going.
    void endStartUp();
    /// Signs in with the stored credentials; the answer decides.
    void signInAgain();
    /// The server put the sign-in off: its login or address is being guessed at, or it is busy.
    void signInHeld();
    /// The server refused the credentials, which are gone.
    void signInRefused();
    void startTimers();

    void beginReconnect();
    void endReconnect();
    void goOfflineMode();
    void leaveOfflineMode();
    /// Rebuilds the main page if offline mode has just ended under it.
    void refreshFirstPage();
    void pollAnswered();

    /// The start-up has ended, or the server is back, and nobody is being signed in.
    Signal<> readySignedOut;
    Signal<> polled;     ///< After each status poll.
    Signal<> sendTicked; ///< Once a second.

private:
    /// The loading screen gives way to the chrome, and the timers run.
    void showStarted();
    void updateGame();
    void retryOffline();
    void poll();
    void sendToOnline() { sendTicked(); }
    void onLinkFailed();

    const Duel& duel;
    Timer updateTimer;
    Timer sendTimer;
    bool goFirstPage = false;
    bool updateAnswer = true; ///< The last poll was answered...
    int updateAnswerCn = 0;   ///< ...or so many ticks have passed waiting for it.
    std::optional<Millis> updateDate;
    int cnToUp = 0;
};
