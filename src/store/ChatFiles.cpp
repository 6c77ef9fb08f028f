#include "store/ChatFiles.h"

#include "platform/Logs.h"
#include "store/ChatFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

namespace {

constexpr auto sharedName = "main.db";
/// Room for the name of a login in a file name of 255 bytes, beside "main_", ".db", the mark of a
/// damaged file set aside and the engine's suffixes.
constexpr qsizetype longestReadableName = 200;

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

void ChatFiles::setOwner(const QString& login)
{
    const QString folded = login.toCaseFolded();
    if (std::exchange(owner, folded) != folded)
        openOwners();
}

void ChatFiles::openOwners()
{
    file.close();
    if (owner.isEmpty())
        return;
    const QString path = pathOf(owner);
    if (!QFile::exists(path) && QFile::exists(sharedPath()) && mayTakeShared())
        takeShared(path);
    file.open(path);
}

bool ChatFiles::mayTakeShared() const
{
    const QStringList authors = authorsIn(sharedPath());
    return authors.isEmpty() || std::ranges::any_of(authors, [this](const QString& author) {
               return author.toCaseFolded() == owner;
           });
}

/// Reading its authors has emptied its log into it, so the file alone is all there is to move,
/// unless that failed.
void ChatFiles::takeShared(const QString& path)
{
    if (!QFile::rename(sharedPath(), path))
        return logs.traceE("cannot move " + sharedPath() + " to " + path);
    for (const char* suffix : Database::besideFile)
        QFile::rename(sharedPath() + suffix, path + suffix);
}

QString ChatFiles::sharedPath() const
{
    return folder + u'/' + sharedName;
}

/// Latin letters, digits and "-._~" stay readable. All else is encoded, so that no login names
/// another place, and no two names differ only in letter case, which some file systems ignore. A
/// login too long for that, as only a broken server could give, is named by its digest after a
/// "=", which the encoding never leaves.
QString ChatFiles::pathOf(const QString& owner) const
{
    QString name = QString::fromLatin1(QUrl::toPercentEncoding(owner));
    if (name.size() > longestReadableName)
        name = '=' + digestOf(owner);
    return folder + "/main_" + name + ".db";
}
