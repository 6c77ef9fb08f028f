/*
 * Declares the actions on friends and invitations, which hold no state beyond what Feature gives
 * them.
 */
#pragma once

#include "features/Feature.h"

/// Friends and invitations.
class Friends final : public Feature {
public:
    using Feature::Feature;

    void goInvites();
    void acceptInvite(const QString& login);
    void deleteInvite(const QString& login);

    void goFriends();
    void addFriend(const QString& login);
    void deleteFriend(const QString& login);
};
