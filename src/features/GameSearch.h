#pragma once

#include "features/Feature.h"

#include <set>

class Tournaments;

enum class SearchMode {
    searchPlay,      ///< A random opponent.
    searchPlayTr2,   ///< A fast game.
    searchPlayR,     ///< A rating game.
    searchPlayL,     ///< A league game.
    searchPlayTr,    ///< A four-player game.
    searchPlayTrOtn, ///< The online tournament.
    searchPlayAcr,   ///< An accreditation game.
    searchPlayTr3,   ///< A third kind of tournament, which no page offers.
};

/// Asks the server for opponents. Only its replies say whether a search runs.
class GameSearch final : public Feature {
public:
    /// A mode's two buttons are named "<name>_1", to start, and "<name>_2", to stop.
    struct ButtonPair {
        SearchMode mode;
        const char* name;
        const char* startKey;
        void (GameSearch::*start)();
        void (GameSearch::*stop)();
    };

    GameSearch(const FeatureContext& context, const Tournaments& tournaments);

    static const ButtonPair& pairOf(SearchMode mode);

    void goPlayPage() { pageSwitch.hideContent(PageId::PlayPage); }
    void findGame();
    void findGame2();
    void findGame3();
    void findGame4();
    void findGameR();
    void findGameL();
    void findGameOtn();
    void findGameAcr();
    void findGameStop();
    void findGameStop2();
    void findGameStop3();
    void findGameStop4();
    void findGameStopR();
    void findGameStopL();
    void findGameStopOtn();
    void findGameStopAcr();

    void setRunning(const std::vector<SearchMode>& modes, bool running);
    void clearAll();
    /// Shows, of each pair on the page, the button that matches its search.
    void initPlayBt();
    /// Locks the quick games for a while after one has started, on the platforms that do so.
    void lockQuickGames();
    /// To be called once a second.
    void countDownLock();

private:
    void send(std::initializer_list<CommandFrame> commands);
    void sendUnlessLocked(std::initializer_list<CommandFrame> commands);
    Button* buttonOf(const ButtonPair& pair, int number) const;
    CommandFrame leaveOnlineTournament() const;

    const Tournaments& tournaments;
    std::set<SearchMode> runningModes;
    int playBtTime = 0; ///< Seconds left of the lock.
};
