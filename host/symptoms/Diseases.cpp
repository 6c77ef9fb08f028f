/*
 * Loads two SQLite tables into maps by id, then stores each link between them in both entries, so
 * that weights can be read from either side.
 */
#include "host/symptoms/Diseases.h"

#include "host/core/Database.h"
#include "host/core/Log.h"

namespace host {
namespace {

Diseases::Table readTable(Database& db, const QString& name)
{
    Diseases::Table table;
    // A table name cannot be bound as a parameter, so it is joined into the statement; the callers
    // pass fixed names.
    for (const Row& row : db.rows("SELECT id, name, description FROM " + name))
        table.insert(row.integer("id"), {row.text("name"), row.text("description")});
    return table;
}

} // namespace

Diseases::Diseases(const QString& path)
{
    try {
        Database db(path, Database::Mode::readOnly);
        diseases = readTable(db, "diseases");
        symptoms = readTable(db, "symptoms");
        // The subqueries drop links to missing rows, for which operator[] below would create
        // nameless entries.
        for (const Row& link : db.rows("SELECT * FROM disease_symptoms WHERE weight > 0 "
                                       "AND disease IN (SELECT id FROM diseases) "
                                       "AND symptom IN (SELECT id FROM symptoms)")) {
            const int disease = link.integer("disease");
            const int symptom = link.integer("symptom");
            diseases[disease].weights[symptom] = link.integer("weight");
            symptoms[symptom].weights[disease] = link.integer("weight");
        }
    } catch (const std::exception& failure) {
        // Whatever was read before the failure stays in the maps.
        qCWarning(hostLog) << "The table of diseases is not whole:" << failure.what();
    }
}

} // namespace host
