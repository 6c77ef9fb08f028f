#pragma once

#include "features/Feature.h"

/// Finding other players: by name, among those online, and their cards.
class Players final : public Feature {
public:
    explicit Players(const FeatureContext& context);

    /// The kind of duel that a card invites to, as the server numbers it.
    enum SearchType { Quiz = 1, Accreditation };

    void showUserInfo(const QString& login);
    void goSearchPlayer(SearchType type);

    /// Two phrases, besides being searched for, switch the developer mode.
    void searchUserStart(const QString& text);

    void goPlOnlList() { goPlOnlListPage(-1, 1); }
    void goPlOnlListPage(int page, int pageCount);

    SearchType searchPlayerType = Quiz;
};
