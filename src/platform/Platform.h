#pragma once

#include "platform/Callbacks.h"

#include <QSize>
#include <QString>

class Advertising;
class Browser;
class Clock;
class Guard;
class Http;
class KeyStore;
class Logs;
class PushService;
class Random;
class Socket;
class SoundPlayer;
class Stage;

/// Facts about the device and the build.
struct Device {
    int appOS = 1;    ///< The platform code, 1 to 4.
    QString language; ///< Such as "ru" or "de".
    QSize resolution; ///< Of the whole screen.
    QString packageDir;
    QString configDir;
    QString storageDir;

    /// Platforms 1 and 2 have a back key and may leave the app; 3 and 4 have neither.
    bool hasBackKey() const { return appOS <= 2; }
};

/// All that the app takes from the outside world. Tests hand in their own.
struct Platform {
    Device device;
    Logs& logs;
    Guard& guard;
    Clock& clock;
    Random& random;
    Stage& stage;
    Http& http;
    Socket& socket;
    SoundPlayer& soundPlayer;
    KeyStore& keyStore;
    Browser& browser;
    Advertising& advertising;
    PushService& push;
    Action exit;
};
