#pragma once

#include "features/Feature.h"

/// The five rating tables.
class Ratings final : public Feature {
public:
    using Feature::Feature;

    /// As the server numbers them.
    enum Kind { Overall = 1, Universities, OwnUniversity, OfTheMonth, OneUniversity };

    /// Page -1 leaves the choice of the page to the server.
    void goRank(Kind kind = OfTheMonth, int page = -1, const QString& university = {});
    void goRankM() { goRank(); }

    int max = 0;           ///< The number of pages of the rating last drawn.
    bool allRank1 = false; ///< Show all players.
};
