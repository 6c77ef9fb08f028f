/*
 * Keeps messages, partners and the blacklist in three tables of the chat file. In `messages`,
 * `foruser` names the partner of the conversation whichever side wrote, and `sender` names the
 * writer. New rows in all three tables are dated by `nextStamp`, and the lists sort by that date.
 * A message with `sended` 0 is waiting: `notSendUsers` finds the partners concerned, `notSendMess`
 * takes the oldest message for one of them and marks it sent, and `putBack` makes it wait again.
 */
#include "store/ChatStore.h"

namespace {

constexpr int messagesShown = 30;
constexpr int partnersShown = 30;
constexpr int blackListShown = 50;
constexpr int waitingPartnersAsked = 20;

// A stamp is a UTC time to the millisecond. Rows of the same millisecond get a serial number as
// further decimals, so stamps are unique within a table and sort, as text, in order of arrival.
constexpr QStringView stampFormat = u"yyyy-MM-dd HH:mm:ss.zzz";
// Serials are padded to this width because stamps compare as text: unpadded, "10" would sort
// before "9".
constexpr int serialDigits = 6;

QString stampOf(const QDateTime& time)
{
    return time.toUTC().toString(stampFormat);
}

/// Sorts after every stamp of that millisecond and before the next: ":" follows "9".
QString endOf(const QString& stamp)
{
    return stamp + u':';
}

QDateTime timeOf(const QString& stamp)
{
    // Cuts off the serial and marks the rest as UTC. An empty stamp gives an invalid time, which
    // `newMess` relies on.
    return QDateTime::fromString(stamp.left(stampFormat.size()) + u'Z', Qt::ISODateWithMs);
}

MessageRow messageFrom(const Row& row)
{
    // Reads by position, so a query mapped with this must select date, sender, message, viewed,
    // sended and rowid in that order.
    return {timeOf(row.text(0)), row.text(1),         row.text(2),
            row.integer(3) != 0, row.integer(4) != 0, row.columns.at(5).toLongLong()};
}

} // namespace

double UTCToJulianDay(qint64 milliseconds)
{
    constexpr double millisecondsPerDay = 86400000;
    // Julian days begin at noon, so the epoch's midnight falls on a half: 43200000 milliseconds,
    // noon of that day, gives 2440588.0.
    constexpr double julianDayOfEpoch = 2440587.5;
    return static_cast<double>(milliseconds) / millisecondsPerDay + julianDayOfEpoch;
}

// The statements name the small indexes: left to itself, the engine may walk a whole conversation.
// A file that lacks them still answers, only slower.

qint64 ChatStore::newMess(const NewMessage& message)
{
    file.run("INSERT INTO messages (date, sender, message, foruser, viewed, sended) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {nextStamp("messages", message.date.value_or(now())), message.sender, message.text,
              message.partner, message.viewed, message.sent});
    // Runs after the insert, so an unsent new message counts too. With nothing waiting the maximum
    // is null, and the result is 0.
    const QDateTime newestWaiting = timeOf(
        file.run("SELECT max(date) FROM messages" + file.indexedBy("waiting") + " WHERE sended = 0")
            .first()
            .text(0));
    return newestWaiting.isValid() ? newestWaiting.toMSecsSinceEpoch() : 0;
}

std::vector<MessageRow> ChatStore::getMess(const QString& partner)
{
    // Marks the whole conversation, not just the rows shown. As it runs before the query, the
    // returned rows already read as viewed.
    file.run("UPDATE messages" + file.indexedBy("unread")
                 + " SET viewed = 1 WHERE viewed = 0 AND foruser = ?",
             {partner});
    const Rows rows = file.run("SELECT date, sender, message, viewed, sended, rowid FROM messages "
                               "WHERE foruser = ? ORDER BY date DESC, rowid DESC LIMIT ?",
                               {partner, messagesShown});
    return rows.map(messageFrom);
}

int ChatStore::getNewMess(const QString& partner)
{
    const Rows count = file.run("SELECT count(*) FROM messages" + file.indexedBy("unread")
                                    + " WHERE viewed = 0 AND sender = ?",
                                {partner});
    return count.first().integer(0);
}

int ChatStore::getNewMessDate(const QDateTime& date)
{
    const QString stamp = stampOf(date);
    const Rows count =
        file.run("SELECT count(*) FROM messages WHERE viewed = 0 AND date >= ? AND date < ?",
                 {stamp, endOf(stamp)});
    return count.first().integer(0);
}

QStringList ChatStore::notSendUsers(const QString& ownLogin)
{
    // Ordered by rowid, which `putOnTop` leaves alone when it renews a date, so a partner's place
    // here doesn't shift with new activity.
    const Rows rows = file.run("SELECT name FROM users WHERE name IN (SELECT foruser FROM messages"
                                   + file.indexedBy("waiting")
                                   + " WHERE sended = 0 AND sender = ?) ORDER BY rowid LIMIT ?",
                               {ownLogin, waitingPartnersAsked});
    return rows.firstColumn();
}

std::optional<MessageRow> ChatStore::notSendMess(const QString& partner)
{
    // The constant 1 stands in for `sended`, so the returned row agrees with the update below.
    const Rows oldest = file.run("SELECT date, sender, message, viewed, 1, rowid FROM messages"
                                     + file.indexedBy("waiting")
                                     + " WHERE sended = 0 AND foruser = ? ORDER BY date LIMIT 1",
                                 {partner});
    if (oldest.empty())
        return std::nullopt;
    const MessageRow message = messageFrom(oldest.first());
    file.run("UPDATE messages SET sended = 1 WHERE rowid = ?", {message.id});
    return message;
}

void ChatStore::putBack(const MessageRow& message)
{
    // The id of a row that was deleted meanwhile may have gone to another.
    file.run("UPDATE messages SET sended = 0 WHERE rowid = ? AND sender = ? AND message = ?",
             {message.id, message.sender, message.text});
}

void ChatStore::deleteConversation(const QString& partner, const QString& ownLogin)
{
    // The last value switches the sender condition off when the partner is the own login;
    // otherwise deleting that conversation would take the own messages out of all the others.
    file.run("DELETE FROM messages WHERE foruser = ? OR (sender = ? AND ?)",
             {partner, partner, partner != ownLogin});
    file.run("DELETE FROM users WHERE name = ?", {partner});
}

bool ChatStore::userExist(const QString& name)
{
    return !file.run("SELECT 1 FROM users WHERE name = ?", {name}).empty();
}

void ChatStore::newUser(const QString& name)
{
    putOnTop("users", name);
}

std::vector<PartnerRow> ChatStore::getUsers()
{
    const Rows rows =
        file.run("SELECT date, name FROM users ORDER BY date DESC LIMIT ?", {partnersShown});
    return rows.map([](const Row& row) { return PartnerRow{timeOf(row.text(0)), row.text(1)}; });
}

bool ChatStore::blackListExist(const QString& name, const QString& ownLogin)
{
    const bool isListed = !file.run("SELECT 1 FROM blacklist WHERE name = ?", {name}).empty();
    // The own login never counts as listed, and an entry for it is deleted when found.
    if (isListed && name == ownLogin)
        removeFromBlackList(name);
    return isListed && name != ownLogin;
}

void ChatStore::addToBlackList(const QString& name)
{
    putOnTop("blacklist", name);
}

void ChatStore::removeFromBlackList(const QString& name)
{
    file.run("DELETE FROM blacklist WHERE name = ?", {name});
}

QStringList ChatStore::getBlackList()
{
    return file.run("SELECT name FROM blacklist ORDER BY date DESC LIMIT ?", {blackListShown})
        .firstColumn();
}

QString ChatStore::nextStamp(const QString& table, const QDateTime& time)
{
    QString stamp = stampOf(time);
    const Rows taken = file.run("SELECT max(date) FROM " + table + " WHERE date >= ? AND date < ?",
                                {stamp, endOf(stamp)});
    const QString last = taken.first().text(0);
    if (last.isEmpty())
        return stamp;
    // If ".123" is taken, nothing follows the stamp, which reads as 0, so the next row gets
    // ".123000001" and the one after ".123000002". Going by the highest stamp rather than a row
    // count avoids a clash after deletions.
    const int serial = last.mid(stamp.size()).toInt() + 1;
    return stamp + QString::number(serial).rightJustified(serialDigits, u'0');
}

void ChatStore::putOnTop(const QString& table, const QString& name)
{
    // The conflict clause needs `name` to be unique in the table, as it is in `users` and
    // `blacklist`. A known name gets a new date instead of a second row.
    file.run("INSERT INTO " + table
                 + " (date, name) VALUES (?, ?) "
                   "ON CONFLICT (name) DO UPDATE SET date = excluded.date",
             {nextStamp(table, now()), name});
}
