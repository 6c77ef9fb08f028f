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
    void goRank1() { goRank(Overall); }
    void goRank2() { goRank(Universities); }
    void goRank3() { goRank(OwnUniversity); }
    void goRank4() { goRank(OfTheMonth); }
    void goRankPg(Kind kind, int page, const QString& university)
    {
        goRank(kind, page, university);
    }

    // The show-all box of each rating that has one.
    void changeAllRank() { flipAllRank(Overall); }
    void changeAllRank2() { flipAllRank(OfTheMonth); }
    void changeAllRank3() { flipAllRank(OwnUniversity); }

    void openUniPage(const QString& universityId);

    /// The kind in the reply decides which page is built, whichever was asked for.
    void ratingArrived(int kind, const QString& list);

    int pg = 0;            ///< The page of the rating last drawn...
    int max = 0;           ///< ...and its number of pages.
    bool allRank1 = false; ///< Show all players.

private:
    void flipAllRank(Kind shown);
};
