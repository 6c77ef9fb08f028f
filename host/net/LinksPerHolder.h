#pragma once

#include "host/core/Holder.h"

#include <QHash>

#include <optional>

namespace host {

/// The links open from each holder of addresses, so that the idle links of one cannot take every
/// descriptor of the host.
class LinksPerHolder {
public:
    /// Counts a new link of the peer's holder and returns that holder, or nothing when the holder
    /// has `limit` links open already.
    std::optional<QHostAddress> admit(const QHostAddress& peer, int limit)
    {
        const QHostAddress holder = holderOf(peer);
        int& count = counts[holder];
        if (count >= limit)
            return std::nullopt;
        ++count;
        return holder;
    }

    void release(const QHostAddress& holder)
    {
        if (--counts[holder] <= 0)
            counts.remove(holder);
    }

private:
    QHash<QHostAddress, int> counts;
};

} // namespace host
