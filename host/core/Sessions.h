#pragma once

#include "host/core/Connection.h"
#include "host/core/Database.h"

namespace host {

/// Session keys. A player may hold a few at once, so that two devices do not sign each other out.
class Sessions {
public:
    explicit Sessions(Database& db) : db(db) {}

    /// Returns the new key.
    QString open(PlayerId player);
    void closeAll(PlayerId player);

    /// Refuses a key that was not given to this login.
    PlayerId holder(const QString& login, const QString& key);

private:
    Database& db;
};

} // namespace host
