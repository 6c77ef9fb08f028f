#pragma once

#include "host/Options.h"
#include "host/core/Database.h"
#include "host/core/Dice.h"
#include "host/core/Language.h"
#include "host/core/Peers.h"

#include <QDateTime>

namespace host {

using Clock = std::function<QDateTime()>;

/// What every feature stands on: the database, the connections, time, chance and the language.
class Ground {
public:
    Ground(const Options& options, Clock clock);

    Millis now() const { return Millis(clock().toMSecsSinceEpoch()); }
    QString say(const Phrase& phrase) const { return language.say(phrase); }

    /// Runs `work` in one transaction. The frames that it sends go out after the commit, so an app
    /// never hears of something that a crash could undo.
    void transact(const std::function<void()>& work);

    const Language language;
    Database db;
    Dice dice;
    Peers peers;

private:
    Clock clock;
};

inline QDateTime inUtc(Millis moment)
{
    return QDateTime::fromMSecsSinceEpoch(moment.count(), Qt::UTC);
}

} // namespace host
