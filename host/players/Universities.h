#pragma once

#include "host/core/Ground.h"

namespace host {

/// The invented universities, whose ids run from 1, and those that players have added. An added one
/// lasts as long as a player holds it, so that however often a player names a new one, it leaves
/// only the one that it named last.
class Universities {
public:
    explicit Universities(Ground& ground);

    static int inventedCount();

    /// 0 when there is no such university.
    int find(const QString& name);

    /// Adds a name that is new, and refuses one without a letter. An empty name gives 0.
    int findOrAdd(const QString& name);

    /// A player has left the university: an added one that nobody holds any more goes.
    void left(int id);

    QStringList suggest(const QString& typed);

private:
    Ground& ground;
};

} // namespace host
