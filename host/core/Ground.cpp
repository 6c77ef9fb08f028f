/*
 * Opens the database in the data folder, creates its schema, and ties the sending of frames to the
 * outcome of each transaction.
 */
#include "host/core/Ground.h"

#include "host/core/Schema.h"

#include <QDir>

namespace host {
namespace {

/// SQLite gives its journal files the permissions of the database.
QString ownerOnlyDatabase(const QString& folder)
{
    QDir().mkpath(folder);
    QFile file(folder + "/host.db");
    // NewOnly makes this fail for a file that exists, which leaves an existing database as it is.
    file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    return file.fileName();
}

} // namespace

Ground::Ground(const Options& options, Clock clock)
    : language(options.language),
      db(ownerOnlyDatabase(options.dataFolder), Database::Mode::readWrite), dice(options.seed),
      clock(std::move(clock))
{
    createSchema(db);
}

void Ground::transact(const std::function<void()>& work)
{
    try {
        db.transact(work);
    } catch (...) {
        // Otherwise the frames of undone work would go out with the next commit.
        peers.discard();
        throw;
    }
    peers.deliver();
}

} // namespace host
