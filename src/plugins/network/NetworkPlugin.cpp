/*
 * Makes the HTTP client and the sockets of the app on top of Qt, each new object bound to the
 * guard it is given.
 */
#include "platform/NetworkLibrary.h"
#include "plugins/network/NetworkHttp.h"
#include "plugins/network/TcpSocket.h"

namespace {

class QtNetwork final : public NetworkLibrary {
public:
    std::unique_ptr<Http> makeHttp(Guard& guard) override
    {
        return std::make_unique<NetworkHttp>(guard);
    }

    std::unique_ptr<Socket> makeSocket(Guard& guard) override
    {
        return std::make_unique<TcpSocket>(guard);
    }
};

} // namespace

// C linkage keeps the exported name plain, so that it can be looked up.
extern "C" Q_DECL_EXPORT NetworkLibrary* createPlugin()
{
    return new QtNetwork;
}
