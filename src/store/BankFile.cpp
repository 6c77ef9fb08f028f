/*
 * Runs statements on one database and turns a failing one into a log line, so callers get empty
 * rows in place of an exception. Queries pass through `read`; row counts are remembered by source
 * text until `close`, and `draw` relies on them.
 */
#include "store/BankFile.h"

#include "platform/Logs.h"
#include "platform/Random.h"

void BankFile::open(const QString& path, Database::Mode mode)
{
    close();
    database.open(path, mode);
}

void BankFile::close()
{
    database.close();
    // Counts belong to the file that was open; kept, they could send `draw` past the end of the
    // next one.
    counts.clear();
}

Rows BankFile::read(const QString& statement, const QVariantList& values)
{
    try {
        return database.run(statement, values);
    } catch (const SqlError& error) {
        report(error.what());
        return {};
    }
}

Rows BankFile::require(const QString& statement, const QVariantList& values)
{
    Rows rows = read(statement, values);
    if (rows.empty())
        report("nothing found by " + statement + " with "
               + QVariant(values).toStringList().join(", "));
    return rows;
}

int BankFile::count(const QString& source)
{
    // A count of 0 may be a failure, so it is tried, and logged, again.
    int& rows = counts[source];
    if (rows == 0)
        rows = read("SELECT count(*) FROM " + source).first().integer(0);
    if (rows == 0)
        report("no rows in " + source);
    return rows;
}

Rows BankFile::draw(const QString& columns, const QString& source, Random& random)
{
    const int rows = count(source);
    if (rows == 0)
        return {};
    // Offsets start at 0: with 5 rows the last row is at 4. No order is needed, as the choice is
    // random.
    return read("SELECT " + columns + " FROM " + source + " LIMIT 1 OFFSET ?",
                {random.below(rows)});
}

void BankFile::write(const QString& statement, const QVariantList& values,
                     const QString& errorPrefix)
{
    try {
        database.run(statement, values);
    } catch (const SqlError& error) {
        logs.traceE(errorPrefix + error.what());
    }
}

void BankFile::report(const QString& fault) const
{
    logs.traceE("db read error, " + database.path() + ": " + fault);
}
