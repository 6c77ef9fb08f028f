#pragma once

#include <memory>

class Guard;
class Http;
class Socket;

/// What the network plug-in makes: the connections that speak to the game's servers.
class NetworkLibrary {
public:
    virtual ~NetworkLibrary() = default;

    virtual std::unique_ptr<Http> makeHttp(Guard& guard) = 0;
    virtual std::unique_ptr<Socket> makeSocket(Guard& guard) = 0;
};
