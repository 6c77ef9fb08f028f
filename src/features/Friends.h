#pragma once

#include "features/Feature.h"

/// Friends and invitations.
class Friends final : public Feature {
public:
    using Feature::Feature;

    void goInvites();
    void goFriends();
};
