#pragma once

#include "host/core/Commands.h"
#include "host/core/Holder.h"

namespace host {

/// The address under which the limits on accounts count the sender of a request, as `holderOf`
/// gives it; the null address once its link has gone.
inline QHostAddress addressOf(const Request& request)
{
    const Connection* connection = request.peers.find(request.connection);
    return connection ? holderOf(connection->peerAddress()) : QHostAddress();
}

} // namespace host
