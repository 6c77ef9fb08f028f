#pragma once

#include "features/Feature.h"

/// A duel from the player's side: its board, its turns, and invitations to new ones.
class Duel final : public Feature {
public:
    explicit Duel(const FeatureContext& context);

    /// An empty id stands for the duel in view.
    void openGame(const QString& gameId = {});
    void inviteUser(const QString& login);
    void inviteUserAcr(const QString& login);

    QString curGame; ///< The duel in view; empty for none.

private:
    void onPageBuild(PageId page);
};
