#pragma once

#include <QHostAddress>

#include <algorithm>

namespace host {

/// The address under which the limits count whoever holds `address`: an IPv4 address itself, also
/// when it comes mapped into IPv6, and an IPv6 address's whole /64, which one holder usually has.
inline QHostAddress holderOf(const QHostAddress& address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (isIpv4)
        return QHostAddress(ipv4);
    Q_IPV6ADDR network = address.toIPv6Address();
    std::fill(std::begin(network.c) + 8, std::end(network.c), 0);
    return QHostAddress(network);
}

} // namespace host
