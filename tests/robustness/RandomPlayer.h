#pragma once

#include "host/Host.h"
#include "kit/Phone.h"

#include <set>

/// Does anything that a player, a network or a server might do, in no sensible order. The local
/// host answers the app, and its frames are sometimes lost, repeated or mangled on the way.
class RandomPlayer : host::Connection {
public:
    explicit RandomPlayer(quint32 seed);

    void step();

    Phone phone;
    std::set<PageId> pagesSeen;

private:
    void send(const QString& frame) override { fromHost << frame; }
    void learnFromGallery();
    void startApp();
    void exchangeFrames();
    void keepPlayable();
    QPointF anyPoint();

    void tapControl();
    void tapAnywhere() { phone.finger().tap(anyPoint()); }
    void drag() { phone.drag(anyPoint(), anyPoint()); }
    void turnWheel() { phone.finger().turnWheel(random.below(11) - 5); }
    void pressKey();
    void type();
    void waitBriefly() { wait(Millis(random.below(500))); }
    void waitLong() { wait(Millis(random.below(40'000))); }
    void wait(Millis duration);
    void paint() { phone.stage().grab(); }
    void dropLink();
    void goAwayAndBack();
    void pushSample();
    void pushAnyCode();
    void openAnyPage();

    Random random;
    QTemporaryDir hostFolder;
    QDateTime hostTime{QDate(2026, 3, 9), QTime(18, 5), Qt::UTC};
    host::Host server;
    host::ConnectionId connection;
    QStringList toHost;
    QStringList fromHost;
    QStringList sampleFrames;
    std::vector<std::pair<PageId, QString>> samplePages;
};
