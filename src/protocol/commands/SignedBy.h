#pragma once

#include "protocol/Commands.h"

/// A command whose fields follow the player's login and session key.
inline CommandFrame signedBy(const Credentials& player, const QString& word,
                             const QList<CommandField>& fields = {})
{
    return {word, QList<CommandField>{player.login, Secret{player.sessionKey}} + fields};
}
