#pragma once

#include "features/Feature.h"

/// Big tournaments: their list, their brackets and the registration.
class Tournaments final : public Feature {
public:
    explicit Tournaments(const FeatureContext& context);

    enum Kind { Quiz = 1, Accreditation };

    void goTourns() { openList(Quiz); }
    void goTournsAcr() { openList(Accreditation); }
    void openList(Kind kind);
    void goTourn(const QString& id);
    /// Registers once, until the server has answered, or can no longer answer.
    void acceptTourn(const QString& id);
    void endJoining() { joining = false; }
    /// While the list is shown, asks how many players wait for the online tournament.
    void pollWaiting();

    Kind tournsType = Quiz;
    QString otnID = "0";      ///< The online tournament that the list offers.
    QString otournWait = "?"; ///< How many players wait for a four-player game.
    QString otournWait2;

private:
    bool joining = false; ///< A registration waits for its answer.
};
