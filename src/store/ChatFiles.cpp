#include "store/ChatFiles.h"

#include "platform/Logs.h"
#include "store/ChatFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

namespace {

constexpr auto sharedName = "main.db";
/// Room for a name in a file name of 255 bytes, beside "main_", ".db", the mark of a damaged file
/// set aside and the engine's suffixes: 200 for the login alone, as earlier files were named, and
/// else for the login, an "@" and the host. A digest takes 65.
constexpr qsizetype longestLoginName = 200;
constexpr qsizetype longestAccountLogin = 130;
constexpr qsizetype longestHostName = 69;

/// The logins that wrote in the file: an own message is the one whose sender is not the partner.
/// The connection's end leaves the whole file in one piece, with an empty log.
QStringList authorsIn(const QString& path)
{
    Database database;
    database.open(path, Database::Mode::update);
    try {
        return database.run("SELECT DISTINCT sender FROM messages WHERE sender != foruser")
            .firstColumn();
    } catch (const SqlError&) {
        return {}; // What cannot be read names nobody; its first use finds out what it is.
    }
}

QString digestOf(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

/// Latin letters, digits and "-._~" stay readable. All else is encoded, so that no text names
/// another place, and no two names differ only in letter case, which some file systems ignore. A
/// text too long for `room`, as only a broken server or setting could give, is named by its digest
/// after a "=", which the encoding never leaves; nor does it leave the "@" between two names.
QString nameOf(const QString& text, qsizetype room)
{
    QString name = QString::fromLatin1(QUrl::toPercentEncoding(text));
    return name.size() <= room ? name : '=' + digestOf(text);
}

ChatOwner caseFolded(const ChatOwner& account)
{
    return {account.host.toCaseFolded(), account.login.toCaseFolded()};
}

} // namespace

void ChatFiles::open()
{
    // An older version's file is migrated before any other chat file is made, so that the saved
    // version holds for every chat file. A file of the current version is not even read.
    if (QFile::exists(sharedPath()))
        file.open(sharedPath());
    openOwners();
}

void ChatFiles::close()
{
    file.close();
}

void ChatFiles::setOwner(const ChatOwner& account)
{
    const ChatOwner folded = account.login.isEmpty() ? ChatOwner() : caseFolded(account);
    if (std::exchange(owner, folded) != folded)
        openOwners();
}

void ChatFiles::leaveOtherHosts(const QString& host)
{
    if (owner.host != host.toCaseFolded())
        setOwner({});
}

void ChatFiles::openOwners()
{
    file.close();
    if (owner.login.isEmpty())
        return;
    const QString path = pathOf(owner);
    if (!QFile::exists(path))
        takeEarlierFile(path);
    file.open(path);
}

/// The file of the login alone comes first: a login that had one took the shared file already, if
/// that was hers.
void ChatFiles::takeEarlierFile(const QString& path)
{
    if (QFile::exists(loginsPath()))
        move(loginsPath(), path);
    else if (QFile::exists(sharedPath()) && mayTakeShared())
        move(sharedPath(), path);
}

bool ChatFiles::mayTakeShared() const
{
    const QStringList authors = authorsIn(sharedPath());
    return authors.isEmpty() || std::ranges::any_of(authors, [this](const QString& author) {
               return author.toCaseFolded() == owner.login;
           });
}

/// The engine's files beside it move too: one that the app left when it was killed holds the
/// latest rows.
void ChatFiles::move(const QString& from, const QString& to)
{
    if (!QFile::rename(from, to))
        return logs.traceE("cannot move " + from + " to " + to);
    for (const char* suffix : Database::besideFile)
        QFile::rename(from + suffix, to + suffix);
}

QString ChatFiles::sharedPath() const
{
    return folder + u'/' + sharedName;
}

/// What the app named a chat file before accounts were told apart by their host.
QString ChatFiles::loginsPath() const
{
    return folder + "/main_" + nameOf(owner.login, longestLoginName) + ".db";
}

QString ChatFiles::pathOf(const ChatOwner& account) const
{
    return folder + "/main_" + nameOf(account.login, longestAccountLogin) + u'@'
           + nameOf(account.host, longestHostName) + ".db";
}
