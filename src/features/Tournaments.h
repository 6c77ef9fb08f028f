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

    Kind tournsType = Quiz;
    QString otnID = "0"; ///< The online tournament that the list offers.
};
