#pragma once

#include "platform/NetworkLibrary.h"
#include "platform/Plugin.h"

class Guard;
class Http;
class Socket;

/// The network, from a plug-in whose libraries load on another thread while the first page is
/// built; linked into the program, they would add a twentieth to every launch. The first request
/// or connection waits for them. Without the plug-in, requests cannot be started and connections
/// fail, each as its contract says.
class SystemNetwork {
public:
    SystemNetwork(const QString& packageDir, Guard& guard, Logs& logs);
    ~SystemNetwork();
    SystemNetwork(const SystemNetwork&) = delete;
    SystemNetwork& operator=(const SystemNetwork&) = delete;

    Http& http() { return *loadedHttp; }
    Socket& socket() { return *loadedSocket; }

private:
    Plugin<NetworkLibrary> library;
    std::unique_ptr<Http> loadedHttp;
    std::unique_ptr<Socket> loadedSocket;
};
