/*
 * Imitates a push service with the clock: tokens and messages arrive a second after they are asked
 * for, and the callbacks are bound to `lifetime`.
 */
#include "platform/StandInPush.h"

#include "platform/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

constexpr Millis delay = 1s;

} // namespace

void StandInPush::startMessaging()
{
    deliver(R"({"from": "stand-in", "text": "Push messages are working"})");
}

void StandInPush::requestToken(TokenHandler handler)
{
    clock.after(delay, lifetime, [handler = std::move(handler)] {
        handler(QUuid::createUuid().toString(QUuid::Id128), {});
    });
}

QMap<QString, QString> StandInPush::parse(const QString& message) const
{
    // Text that is not a JSON object gives an empty map. A number such as 5 becomes "5", and a
    // nested object an empty string.
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
    QMap<QString, QString> pairs;
    for (const QString& key : object.keys())
        pairs.insert(key, object[key].toVariant().toString());
    return pairs;
}

void StandInPush::deliver(const QString& message)
{
    clock.after(delay, lifetime, [this, message] { messageReceived(message); });
}
