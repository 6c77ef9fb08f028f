#pragma once

#include "features/Feature.h"

/// Big tournaments: their list, their brackets and the registration.
class Tournaments final : public Feature {
public:
    using Feature::Feature;

    enum Kind { Quiz = 1, Accreditation };

    void goTourns() { openList(Quiz); }
    void goTournsAcr() { openList(Accreditation); }
    void openList(Kind kind);
    void goTourn(const QString& id);
    void acceptTourn(const QString& id);
    /// While the list is shown, asks how many players wait for the online tournament.
    void pollWaiting();

    Kind tournsType = Quiz;
    QString otnID = "0";      ///< The online tournament that the list offers.
    QString otournWait = "?"; ///< How many players wait for a four-player game.
    QString otournWait2;
};
