/*
 * Prepares the storage folder and opens the databases in it. Packaged banks that the app writes to
 * are first copied there, one copy for each language, while `accreditation` also gets the
 * package's language folder itself. An existing copy is left as it is, so what was written to it
 * survives the next `createDb`.
 */
#include "store/LocalStore.h"

#include "platform/Logs.h"

#include <QDir>
#include <QSaveFile>

namespace {

/// The copy appears whole or not at all, and is writable even when the original is not.
bool copyAtomically(const QString& from, const QString& to)
{
    constexpr qint64 chunkSize = 1 << 20;
    QFile original(from);
    QSaveFile copy(to);
    if (!original.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return false;
    // A failed read gives an empty chunk and so a write of 0 bytes, which ends the loop; the
    // unfinished copy is then dropped, because `commit` was not reached.
    while (!original.atEnd()) {
        if (copy.write(original.read(chunkSize)) <= 0)
            return false;
    }
    return copy.commit();
}

} // namespace

// The parameter has been moved from, hence `this->setup`. That member is declared before the
// stores, so `databaseFolder()` can already read it here.
LocalStore::LocalStore(Setup setup, Logs& logs, Random& random)
    : setup(std::move(setup)), logs(logs), sqlConnectionSync(logs, this->setup.dbVersion),
      chatFiles(sqlConnectionSync, logs, databaseFolder()),
      chat(sqlConnectionSync, this->setup.now), accreditation(logs, random), older(logs, random)
{
}

void LocalStore::createDb(const QString& code)
{
    // Comes first, because `QSaveFile` does not create folders and `ownCopy` writes into this one.
    QDir().mkpath(databaseFolder());
    chatFiles.open();
    writePicture();
    accreditation.open(languageFolder(code), ownCopy("u_acr_tests", code));
    older.open(ownCopy("old_tests", code), ownCopy("old_tasks", code));
}

void LocalStore::closeAll()
{
    chatFiles.close();
    accreditation.close();
    older.close();
}

void LocalStore::writePicture()
{
    const QString path = setup.storageFolder + "/PI128";
    if (QFile::exists(path))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !setup.picture().save(&file, "PNG") || !file.commit())
        logs.traceE("cannot write " + path);
}

/// The path of the player's copy of a packaged database, which is made when it is missing.
QString LocalStore::ownCopy(const QString& name, const QString& code)
{
    // For "old_tests" and the code "en", "langs/en/old_tests.db" is copied to
    // "db/old_tests_en.db".
    const QString original = languageFolder(code) + u'/' + name + ".db";
    QString copy = databaseFolder() + u'/' + name + u'_' + code + ".db";
    if (!QFile::exists(copy) && !copyAtomically(original, copy))
        logs.traceE("cannot copy " + original + " to " + copy);
    // Returned even when the copy failed; as the file is then still missing, the next `createDb`
    // tries again.
    return copy;
}

QString LocalStore::languageFolder(const QString& code) const
{
    return setup.packageFolder + "/langs/" + code;
}

QString LocalStore::databaseFolder() const
{
    return setup.storageFolder + "/db";
}
