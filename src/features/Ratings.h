#pragma once

#include "features/Feature.h"

/// The five rating tables.
class Ratings final : public Feature {
public:
    using Feature::Feature;

    /// As the server numbers them.
    enum Kind { Overall = 1, Universities, OwnUniversity, OfTheMonth, OneUniversity };

    /// Leaves the choice of the page to the server.
    static constexpr int anyPage = -1;

    static PageId pageOf(Kind kind) { return PageId(int(PageId::Rank1Page) + kind - Overall); }

    void goRank(Kind kind = OfTheMonth, int page = anyPage, const QString& university = {});
    void goRankM() { goRank(); }
    void changeAllRank(Kind shown);
    void openUniPage(const QString& universityId);

    /// The kind in the reply decides which page is built, whichever was asked for.
    void ratingArrived(int kind, const QString& list);

    int max = 0;           ///< The number of pages of the rating last drawn.
    bool allRank1 = false; ///< Show all players.
};
