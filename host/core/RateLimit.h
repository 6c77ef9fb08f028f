#pragma once

#include "host/core/SweepSchedule.h"
#include "host/core/Time.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace host {

/// How much of something one key may do: `burst` at once, then `perSecond` on average.
struct Rate {
    double perSecond;
    double burst;
};

/// A token bucket for each key, to tell a flood from a person without holding a thread: a caller
/// that is refused learns how long to wait. Keys whose buckets have filled up again are forgotten,
/// so the table grows only with the keys that are busy at once.
template <class Key>
class RateLimit {
public:
    explicit RateLimit(Rate rate) : rate(rate) {}

    /// Takes `cost` tokens if the key has them now, and says whether it had.
    bool take(const Key& key, Millis now, double cost = 1)
    {
        forgetIdleKeys(now);
        auto found = buckets.find(key);
        if (found == buckets.end())
            found = buckets.insert(key, Bucket{rate.burst, now});
        Bucket& bucket = *found;
        refill(bucket, now);
        if (bucket.tokens < cost)
            return false;
        bucket.tokens -= cost;
        return true;
    }

    /// How long until the key has `cost` tokens, at most `longestSpan`; none when it has them now.
    Millis wait(const Key& key, Millis now, double cost = 1) const
    {
        const auto found = buckets.constFind(key);
        if (found == buckets.cend())
            return 0ms;
        Bucket bucket = *found;
        refill(bucket, now);
        const double missing = cost - bucket.tokens;
        if (missing <= 0)
            return 0ms;
        // A slow enough rate would wait longer than any timer holds, or than a number holds.
        const double millis = std::ceil(missing * 1000 / rate.perSecond);
        return Millis(
            static_cast<long long>(std::min(millis, static_cast<double>(longestSpan.count()))));
    }

    qsizetype size() const { return buckets.size(); }

private:
    struct Bucket {
        double tokens;
        Millis at;
    };

    void refill(Bucket& bucket, Millis now) const
    {
        const double seconds =
            std::chrono::duration<double>(std::max(now - bucket.at, 0ms)).count();
        bucket.tokens = std::min(rate.burst, bucket.tokens + seconds * rate.perSecond);
        bucket.at = std::max(bucket.at, now);
    }

    void forgetIdleKeys(Millis now)
    {
        if (!sweeps.isDue(buckets.size()))
            return;
        for (auto it = buckets.begin(); it != buckets.end();) {
            refill(*it, now);
            it = it->tokens >= rate.burst ? buckets.erase(it) : std::next(it);
        }
        sweeps.swept(buckets.size());
    }

    Rate rate;
    QHash<Key, Bucket> buckets;
    SweepSchedule sweeps;
};

} // namespace host
