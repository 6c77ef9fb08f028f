/*
 * Counts failed password checks per login and per address and turns the counts into waits.
 * Admission judges an attempt at once and hangs begin and end on the request's slow work: begin
 * judges again and marks a check as under way, end takes the mark off and then strikes or
 * forgives. The two tables mirror each other, the key of one being the origin in the other, so
 * each change must reach both with the arguments swapped.
 */
#include "host/accounts/SignInThrottle.h"

#include "host/accounts/SenderAddress.h"

namespace host {

SignInThrottle::SignInThrottle(const Limits& limits, Ground& ground)
    : ground(ground), logins(limits, limits.freeSignInFailuresPerLogin),
      addresses(limits, limits.freeSignInFailuresPerAddress)
{
}

SignInThrottle::Attempt SignInThrottle::admit(Request& request, const QString& login)
{
    const Millis now = ground.now();
    Attempt attempt{login, addressOf(request)};
    hold(attempt, now);
    request.slowWorkPriority = priorityOf(attempt, now);
    // Both lambdas hold copies of the attempt, but the copies share one passed flag, so end reads
    // what the check has set.
    request.beginSlowWork = [this, attempt](Request&) { begin(attempt); };
    request.endSlowWork = [this, attempt] { end(attempt); };
    return attempt;
}

void SignInThrottle::failed(const Attempt& attempt)
{
    const Millis now = ground.now();
    logins.strike(attempt.login, attempt.address, now);
    addresses.strike(attempt.address, attempt.login, now);
}

void SignInThrottle::hold(const Attempt& attempt, Millis now) const
{
    require(!addresses.holds(attempt.address, now), ErrorCode::addressBlockedError);
    require(!logins.holds(attempt.login, now), ErrorCode::serverOverloadError);
}

/// Those of the login count before those of the address: a guesser spread over addresses taints
/// each login that it tries, and a neighbour behind the guesser's address comes with her own.
int SignInThrottle::priorityOf(const Attempt& attempt, Millis now) const
{
    // The address count stays below one step of the login count: 2 login and 5 address failures
    // give -2005, which ranks behind 1 and 999 with -1999.
    constexpr int scale = 1000;
    const int ofLogin = std::min(logins.recentCount(attempt.login, now), scale);
    const int ofAddress = std::min(addresses.recentCount(attempt.address, now), scale - 1);
    return -(ofLogin * scale + ofAddress);
}

void SignInThrottle::begin(const Attempt& attempt)
{
    const Millis now = ground.now();
    // Judged before anything is marked, so an attempt refused here adds no check under way.
    hold(attempt, now);
    logins.begin(attempt.login, now);
    addresses.begin(attempt.address, now);
}

/// A right password forgives the failures of its login from its own address, which were most
/// likely the owner's typing, and no others: a guesser elsewhere gains nothing from the owner's
/// app signing in by itself.
void SignInThrottle::end(const Attempt& attempt)
{
    logins.end(attempt.login);
    addresses.end(attempt.address);
    if (!*attempt.passed)
        return failed(attempt);
    logins.forgive(attempt.login, attempt.address);
    addresses.forgive(attempt.address, attempt.login);
}

template <class Key, class Origin>
bool SignInThrottle::Strikes<Key, Origin>::holds(const Key& key, Millis now) const
{
    const auto found = records.constFind(key);
    if (found == records.cend())
        return false;
    // A check under way may fail, and the failures beyond the free ones make the next check wait.
    const bool mayHaveToWait =
        found->underway > 0 && delayAfter(recentCount(key, now) + found->underway) > 0ms;
    // With 3 free failures, 2 recent ones and 1 check under way make 3, which needs no wait; a
    // second check under way makes 4, and the next attempt is held.
    return now < freeAt(*found) || mayHaveToWait;
}

template <class Key, class Origin>
int SignInThrottle::Strikes<Key, Origin>::recentCount(const Key& key, Millis now) const
{
    const auto found = records.constFind(key);
    return found != records.cend() && isRecent(*found, now) ? found->count : 0;
}

template <class Key, class Origin>
void SignInThrottle::Strikes<Key, Origin>::begin(const Key& key, Millis now)
{
    forgetIdleKeys(now);
    ++records[key].underway;
}

template <class Key, class Origin>
void SignInThrottle::Strikes<Key, Origin>::strike(const Key& key, const Origin& origin, Millis now)
{
    forgetIdleKeys(now);
    Record& record = records[key];
    // Stale failures go together with their origins, so that count stays the sum of the origins,
    // from which forgive subtracts.
    if (!isRecent(record, now)) {
        record.count = 0;
        record.origins.clear();
    }
    ++record.count;
    ++record.origins[origin];
    record.lastAt = now;
}

template <class Key, class Origin>
void SignInThrottle::Strikes<Key, Origin>::forgive(const Key& key, const Origin& origin)
{
    // An origin without failures yields 0 and changes nothing.
    if (const auto found = records.find(key); found != records.end())
        found->count -= found->origins.take(origin);
}

template <class Key, class Origin>
Millis SignInThrottle::Strikes<Key, Origin>::freeAt(const Record& record) const
{
    return record.lastAt + delayAfter(record.count);
}

template <class Key, class Origin>
bool SignInThrottle::Strikes<Key, Origin>::isRecent(const Record& record, Millis now) const
{
    // The memory runs from the end of the wait, not from the last failure, so a long wait cannot
    // outlast the failures that caused it.
    return record.count > 0 && now < freeAt(record) + limits.signInMemory;
}

template <class Key, class Origin>
Millis SignInThrottle::Strikes<Key, Origin>::delayAfter(int count) const
{
    const int beyond = count - free;
    if (beyond <= 0)
        return 0ms;
    // With 3 free failures, the 4th waits the first delay, the 5th twice and the 6th four times
    // that. The cap on the exponent keeps the shift valid however high the count climbs.
    constexpr int enoughDoublings = 30;
    const Millis doubled = limits.firstSignInDelay * (1LL << std::min(beyond - 1, enoughDoublings));
    return std::min(doubled, limits.longestSignInDelay);
}

template <class Key, class Origin>
void SignInThrottle::Strikes<Key, Origin>::forgetIdleKeys(Millis now)
{
    if (!sweeps.isDue(records.size()))
        return;
    records.removeIf([&](const auto& entry) {
        // A record with a check under way must stay: end would otherwise create a new one and
        // count it down to -1.
        return entry.value().underway == 0 && !isRecent(entry.value(), now);
    });
    sweeps.swept(records.size());
}

template class SignInThrottle::Strikes<QString, QHostAddress>;
template class SignInThrottle::Strikes<QHostAddress, QString>;

} // namespace host
