#pragma once

#include "features/Feature.h"

/// Conversations with other players.
class Chat final : public Feature {
public:
    using Feature::Feature;

    void goMessages();
    void writeToUser(const QString& login);

    QString messUser;
};
