#pragma once

#include "host/core/Commands.h"
#include "host/core/Ground.h"
#include "host/core/SweepSchedule.h"

#include <list>

namespace host {

/// Slows down the guessing of passwords, for each login and for each address, without holding a
/// thread. A few failures are answered at once; beyond them each checked attempt waits twice as
/// long as the one before, up to a limit, and an attempt that comes while its login or address has
/// to wait is parked, then refused as a wrong password when the wait is over, unchecked and
/// uncounted. So a guesser learns nothing from haste, leaves the hashing threads to others, and
/// the owner gets in once the guessing stops, however often she tries meanwhile.
class SignInThrottle {
public:
    SignInThrottle(const Limits& limits, Ground& ground);

    /// Whether the attempt may be checked now; it then counts as failed until `succeeded` says
    /// otherwise, and its checking waits behind that of attempts with fewer recent failures. If
    /// not, the request is parked. `login` is the same for every spelling of one.
    bool admit(Request& request, const QString& login);

    void succeeded(const Request& request, const QString& login);

    /// Refuses the parked attempts whose wait is over, oldest first. They do not count as
    /// failures: else the owner, trying while the wait lasts, would lengthen it for ever.
    void resumeDue();

private:
    /// The failures of one kind of key, and when each key may be checked again.
    class Strikes {
    public:
        Strikes(const Limits& limits, int free) : limits(limits), free(free) {}

        Millis freeAt(const QString& key) const { return records.value(key).freeAt; }
        int recentCount(const QString& key, Millis now) const;
        void strike(const QString& key, Millis now);
        void forgiveOne(const QString& key);
        void clear(const QString& key) { records.remove(key); }

    private:
        struct Record {
            int count = 0;
            Millis freeAt{0};
        };

        Millis delayAfter(int count) const;
        void forgetIdleKeys(Millis now);

        const Limits& limits;
        int free;
        QHash<QString, Record> records;
        SweepSchedule sweeps;
    };

    struct Keys {
        QString login;
        QString address;
    };

    struct Parked {
        ConnectionId connection;
        Keys keys;
        Resumption resume;
    };

    Keys keysOf(const Request& request, const QString& login) const;
    Millis freeAt(const Keys& keys) const;
    int priorityOf(const Keys& keys, Millis now) const;
    void strike(const Keys& keys, Millis now);

    Ground& ground;
    Strikes logins;
    Strikes addresses;
    std::list<Parked> parked;
};

} // namespace host
