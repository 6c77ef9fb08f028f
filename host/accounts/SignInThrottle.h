#pragma once

#include "host/core/Commands.h"
#include "host/core/Ground.h"
#include "host/core/SweepSchedule.h"

#include <atomic>

namespace host {

/// Slows down the guessing of passwords, for each login and for each address, without holding a
/// thread or a link. A few failures are checked at once; beyond them each failure makes the next
/// check wait twice as long as the one before, up to a limit. An attempt that comes while its
/// login or address has to wait is held: refused at once, unchecked and uncounted, with an error
/// that keeps the app's credentials. So a guesser learns nothing from haste, leaves the hashing
/// threads to others, and the owner, whose app tries again by itself, gets in once the guessing
/// stops, however often she tries meanwhile.
///
/// Only checked failures count, so that many right passwords sent together from one address, as
/// from a campus after a restart of the host, are all let in. Guesses sent together are bounded
/// all the same: each is judged again as its check begins, when the failures of those before it
/// are known, and held then if they make it wait.
class SignInThrottle {
public:
    /// One sign-in with a password, from its admission until its check has ended.
    struct Attempt {
        QString login;
        QHostAddress address;
        /// Set by the check, on its own thread, when the password is right.
        std::shared_ptr<std::atomic_bool> passed = std::make_shared<std::atomic_bool>(false);
    };

    SignInThrottle(const Limits& limits, Ground& ground);

    /// Refuses a held attempt, with error 31 while its address has to wait and 17 while only its
    /// login has. Else lets its check wait for a thread behind those of attempts with fewer recent
    /// failures, to be judged again as it begins and to count once it ends, even if its link has
    /// gone by then. `login` is the same for every spelling of one.
    Attempt admit(Request& request, const QString& login);

    /// For an attempt that fails without a check, at a login that nobody has.
    void failed(const Attempt& attempt);

private:
    /// The failures of one kind of key, what each came from, and the checks under way for it.
    template <class Key, class Origin>
    class Strikes {
    public:
        Strikes(const Limits& limits, int free) : limits(limits), free(free) {}

        /// Whether a check now would have to wait, for failures or for checks that may fail.
        bool holds(const Key& key, Millis now) const;
        int recentCount(const Key& key, Millis now) const;
        void begin(const Key& key, Millis now);
        void end(const Key& key) { --records[key].underway; }
        void strike(const Key& key, const Origin& origin, Millis now);

        /// Takes back the failures that came from the origin, and the wait that they made.
        void forgive(const Key& key, const Origin& origin);

    private:
        struct Record {
            int count = 0;
            Millis lastAt{0};
            int underway = 0;
            QHash<Origin, int> origins;
        };

        Millis freeAt(const Record& record) const;
        bool isRecent(const Record& record, Millis now) const;
        Millis delayAfter(int count) const;
        void forgetIdleKeys(Millis now);

        const Limits& limits;
        int free;
        QHash<Key, Record> records;
        SweepSchedule sweeps;
    };

    void hold(const Attempt& attempt, Millis now) const;
    int priorityOf(const Attempt& attempt, Millis now) const;
    void begin(const Attempt& attempt);
    void end(const Attempt& attempt);

    Ground& ground;
    Strikes<QString, QHostAddress> logins;
    Strikes<QHostAddress, QString> addresses;
};

} // namespace host
