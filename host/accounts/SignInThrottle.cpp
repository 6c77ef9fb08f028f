#include "host/accounts/SignInThrottle.h"

#include "host/accounts/SenderAddress.h"

namespace host {

SignInThrottle::SignInThrottle(const Limits& limits, Ground& ground)
    : ground(ground), logins(limits, limits.freeSignInFailuresPerLogin),
      addresses(limits, limits.freeSignInFailuresPerAddress)
{
}

void SignInThrottle::admit(Request& request, const QString& login)
{
    const Millis now = ground.now();
    const Keys keys{login, addressOf(request)};
    require(addresses.freeAt(keys.address) <= now, ErrorCode::addressBlockedError);
    require(logins.freeAt(keys.login) <= now, ErrorCode::serverOverloadError);
    request.slowWorkPriority = priorityOf(keys, now);
    strike(keys, now);
}

void SignInThrottle::succeeded(const Request& request, const QString& login)
{
    logins.clear(login);
    addresses.forgiveOne(addressOf(request));
}

/// Those of the login count before those of the address: a guesser spread over addresses taints
/// each login that it tries, and a neighbour behind the guesser's address comes with her own.
int SignInThrottle::priorityOf(const Keys& keys, Millis now) const
{
    constexpr int scale = 1000;
    const int ofLogin = std::min(logins.recentCount(keys.login, now), scale);
    const int ofAddress = std::min(addresses.recentCount(keys.address, now), scale - 1);
    return -(ofLogin * scale + ofAddress);
}

void SignInThrottle::strike(const Keys& keys, Millis now)
{
    logins.strike(keys.login, now);
    addresses.strike(keys.address, now);
}

template <class Key>
void SignInThrottle::Strikes<Key>::strike(const Key& key, Millis now)
{
    forgetIdleKeys(now);
    Record& record = records[key];
    if (now >= record.freeAt + limits.signInMemory)
        record.count = 0;
    record.freeAt = now + delayAfter(++record.count);
}

template <class Key>
int SignInThrottle::Strikes<Key>::recentCount(const Key& key, Millis now) const
{
    const auto found = records.constFind(key);
    return found != records.cend() && now < found->freeAt + limits.signInMemory ? found->count : 0;
}

template <class Key>
void SignInThrottle::Strikes<Key>::forgiveOne(const Key& key)
{
    if (records.contains(key))
        records[key].count = std::max(records[key].count - 1, 0);
}

template <class Key>
Millis SignInThrottle::Strikes<Key>::delayAfter(int count) const
{
    const int beyond = count - free;
    if (beyond <= 0)
        return 0ms;
    constexpr int enoughDoublings = 30;
    const Millis doubled = limits.firstSignInDelay * (1LL << std::min(beyond - 1, enoughDoublings));
    return std::min(doubled, limits.longestSignInDelay);
}

template <class Key>
void SignInThrottle::Strikes<Key>::forgetIdleKeys(Millis now)
{
    if (!sweeps.isDue(records.size()))
        return;
    records.removeIf(
        [&](const auto& entry) { return now >= entry.value().freeAt + limits.signInMemory; });
    sweeps.swept(records.size());
}

template class SignInThrottle::Strikes<QString>;
template class SignInThrottle::Strikes<QHostAddress>;

} // namespace host
