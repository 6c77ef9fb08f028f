#pragma once

#include "host/core/Limits.h"
#include "host/core/PasswordHasher.h"
#include "host/core/Time.h"

#include <QHostAddress>

namespace host {

struct Options {
    /// "en" or "ru".
    QString language = "en";
    QHostAddress address = QHostAddress::LocalHost;

    /// A port of 0 stands for any free one.
    quint16 gamePort = 2058;
    quint16 httpPort = 8058;

    /// Holds the database and the outbox; created when missing.
    QString dataFolder;

    /// Holds `langs/` and `site/`.
    QString packageFolder;

    /// Decides questions and the house players' moves, but never a key or a password.
    quint32 seed = 0;

    PasswordHasher hasher;

    /// When false, passwords are hashed in place and every command is answered before it returns.
    bool hashInBackground = true;

    /// Real time between two frames on a socket; 0 is one turn of the event loop.
    Millis frameGap = 15ms;

    Limits limits;
};

} // namespace host
