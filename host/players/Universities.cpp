/*
 * Keeps the universities table: twenty built-in rows with ids 1 to 20, and the rows that players
 * add. Lookups fold the name in the same way as the stored folded column, so case and spacing do
 * not matter. findOrAdd turns a typed name into an id, and left removes an added row that no
 * player refers to. That is read from the players table at that moment, so left has to run after
 * the player's own row has changed.
 */
#include "host/players/Universities.h"

#include "host/core/Reply.h"

namespace host {
namespace {

constexpr int suggestionLimit = 5;

struct Invented {
    Phrase name;
    Phrase town;
};

// The position in this list gives the id: Alderwick gets 1 and Thornmere gets 20. Players refer to
// universities by id, so moving an entry would part those ids from their names.
constexpr Invented invented[] = {
    {{"Alderwick Medical", "Ольховецкий ГМУ"}, {"Alderwick", "Ольховецк"}},
    {{"Brackenholm Med", "Белоярусский ГМУ"}, {"Brackenholm", "Белоярусск"}},
    {{"Cinderby College", "Вересковская МА"}, {"Cinderby", "Вересковск"}},
    {{"Dunmarrow Medical", "Горнолесский ГМУ"}, {"Dunmarrow", "Горнолесск"}},
    {{"Elmsgate College", "Дальнеозёрский МИ"}, {"Elmsgate", "Дальнеозёрск"}},
    {{"Fernhollow Med", "Ельнинградский МИ"}, {"Fernhollow", "Ельнинград"}},
    {{"Greyhaven Medical", "Журавлинский ГМУ"}, {"Greyhaven", "Журавлинск"}},
    {{"Hartsmoor College", "Звонкореченский МИ"}, {"Hartsmoor", "Звонкореченск"}},
    {{"Ivorford Medical", "Ивоградская МА"}, {"Ivorford", "Ивоград"}},
    {{"Juniper Bay Med", "Кедрогорский ГМУ"}, {"Juniper Bay", "Кедрогорск"}},
    {{"Kestrelton Med", "Лунноморский ГМУ"}, {"Kestrelton", "Лунноморск"}},
    {{"Larkmere Medical", "Малиноярская МА"}, {"Larkmere", "Малиноярск"}},
    {{"Mossbridge Med", "Новокленовский МИ"}, {"Mossbridge", "Новокленовск"}},
    {{"Northwyke College", "Приветреный ГМУ"}, {"Northwyke", "Приветрье"}},
    {{"Otterwell Medical", "Рябиногорский МИ"}, {"Otterwell", "Рябиногорск"}},
    {{"Pennyreach Med", "Синеборская МА"}, {"Pennyreach", "Синеборск"}},
    {{"Quillhaven Med", "Тихоструйский ГМУ"}, {"Quillhaven", "Тихоструйск"}},
    {{"Rookstead College", "Усть-Туманный МИ"}, {"Rookstead", "Усть-Туманск"}},
    {{"Saltmarrow Med", "Хвойноградский МИ"}, {"Saltmarrow", "Хвойноград"}},
    {{"Thornmere Medical", "Яснопольская МА"}, {"Thornmere", "Яснопольск"}},
};

/// A university that a player added, above the invented ones, and that no player holds.
constexpr const char* unheldAdded =
    "id > ? AND NOT EXISTS (SELECT 1 FROM players WHERE university = universities.id)";

/// The app sends names back as it got them, with look-alikes in them.
QString folded(const QString& name)
{
    return disguised(name.simplified().toCaseFolded(), {"#", "!", "*"});
}

} // namespace

Universities::Universities(Ground& ground) : ground(ground)
{
    ground.transact([&ground] {
        for (int id = 1; const auto& [name, town] : invented) {
            ground.db.run("INSERT OR IGNORE INTO universities VALUES (?, ?, ?, ?)", id++,
                          ground.say(name), folded(ground.say(name)), ground.say(town));
        }
        // Those of older builds, which kept every name that anyone gave.
        ground.db.run(QString("DELETE FROM universities WHERE ") + unheldAdded, inventedCount());
    });
}

int Universities::inventedCount()
{
    return std::size(invented);
}

int Universities::find(const QString& name)
{
    return ground.db.integer("SELECT id FROM universities WHERE folded = ?", folded(name));
}

int Universities::findOrAdd(const QString& name)
{
    // An empty name leaves here, ahead of the letter check, and adds no row. An unknown "21" goes
    // on and is refused, while an unknown "Clinic 21" is added.
    if (const int known = find(name); known != 0 || name.isEmpty())
        return known;
    // The ratings name a university by its id or by its name in one and the same field.
    require(std::ranges::any_of(name, [](QChar character) { return character.isLetter(); }),
            ErrorCode::universityNotFoundError);
    return ground.db.insert("INSERT INTO universities (name, folded) VALUES (?, ?)", name,
                            folded(name));
}

void Universities::left(int id)
{
    // The placeholders are filled in order, the id first and then the bound in unheldAdded. With
    // twenty invented rows, id 20 stays because 20 > 20 fails, while id 21 goes once no player has
    // it.
    ground.db.run(QString("DELETE FROM universities WHERE id = ? AND ") + unheldAdded, id,
                  inventedCount());
}

QStringList Universities::suggest(const QString& typed)
{
    // SQLite's instr finds an empty text at position 1, so without this check an empty input would
    // match every name.
    if (folded(typed).isEmpty())
        return {};
    // An earlier match ranks higher, and equal positions go by name. Names that no player holds
    // are left out, invented ones included.
    return ground.db.column<QString>(
        "SELECT name, instr(folded, ?) AS position FROM universities WHERE position > 0 "
        "AND id IN (SELECT university FROM players) ORDER BY position, name LIMIT ?",
        folded(typed), suggestionLimit);
}

} // namespace host
