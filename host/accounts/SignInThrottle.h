#pragma once

#include "host/core/Commands.h"
#include "host/core/Ground.h"
#include "host/core/SweepSchedule.h"

namespace host {

/// Slows down the guessing of passwords, for each login and for each address, without holding a
/// thread or a link. A few failures are checked at once; beyond them each failure makes the next
/// check wait twice as long as the one before, up to a limit. An attempt that comes while its
/// login or address has to wait is held: refused at once, unchecked and uncounted, with an error
/// that keeps the app's credentials. So a guesser learns nothing from haste, leaves the hashing
/// threads to others, and the owner, whose app tries again by itself, gets in once the guessing
/// stops, however often she tries meanwhile.
class SignInThrottle {
public:
    SignInThrottle(const Limits& limits, Ground& ground);

    /// Lets the attempt be checked now: it then counts as failed until `succeeded` says otherwise,
    /// and its checking waits behind that of attempts with fewer recent failures. Else refuses it,
    /// with error 31 while its address has to wait and 17 while only its login has. `login` is the
    /// same for every spelling of one.
    void admit(Request& request, const QString& login);

    void succeeded(const Request& request, const QString& login);

private:
    /// The failures of one kind of key, and when each key may be checked again.
    template <class Key>
    class Strikes {
    public:
        Strikes(const Limits& limits, int free) : limits(limits), free(free) {}

        Millis freeAt(const Key& key) const { return records.value(key).freeAt; }
        int recentCount(const Key& key, Millis now) const;
        void strike(const Key& key, Millis now);
        void forgiveOne(const Key& key);
        void clear(const Key& key) { records.remove(key); }

    private:
        struct Record {
            int count = 0;
            Millis freeAt{0};
        };

        Millis delayAfter(int count) const;
        void forgetIdleKeys(Millis now);

        const Limits& limits;
        int free;
        QHash<Key, Record> records;
        SweepSchedule sweeps;
    };

    struct Keys {
        QString login;
        QHostAddress address;
    };

    int priorityOf(const Keys& keys, Millis now) const;
    void strike(const Keys& keys, Millis now);

    Ground& ground;
    Strikes<QString> logins;
    Strikes<QHostAddress> addresses;
};

} // namespace host
