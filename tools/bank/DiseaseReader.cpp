/*
 * Builds the disease table from two files. Symptoms are read first, because diseases refer to them
 * by name and each name is turned into the symptom's position. Names must be unique within their
 * own file, and the first fault is thrown as a BankError.
 */
#include "bank/DiseaseReader.h"

#include "bank/Entry.h"

#include <QDir>

namespace {

struct Rank {
    const char* marker;
    int weight;
};

constexpr Rank ranks[] = {{"key:", 3}, {"common:", 2}, {"possible:", 1}};

// Checks the whole entry, description included, for characters the host cannot send, not just the
// name.
QString claimName(const Entry& entry, const QString& marker, UniqueTexts& names)
{
    entry.checkSendable();
    QString name = entry.one(marker);
    names.claim(name, entry);
    return name;
}

QList<Symptom> readSymptoms(const QString& path)
{
    QList<Symptom> symptoms;
    UniqueTexts names;
    for (const Entry& entry : Entry::readAll(path)) {
        entry.checkLines({"symptom:", "="});
        symptoms.append({claimName(entry, "symptom:", names), entry.one("=")});
    }
    return symptoms;
}

int symptomId(const QString& name, const QList<Symptom>& symptoms, const Entry& entry)
{
    // Ids count from 1, so the first symptom in the file is 1. Reordering symptoms.txt changes the
    // ids.
    for (int i = 0; i < symptoms.size(); ++i) {
        if (symptoms[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    entry.refuse(QString("the symptom \"%1\" is not in symptoms.txt").arg(name));
}

std::map<int, int> readWeights(const Entry& entry, const QList<Symptom>& symptoms)
{
    std::map<int, int> weights;
    for (const auto& [marker, weight] : ranks) {
        // Names are parted by a comma and a space, so a comma without a space stays inside a name.
        for (const QString& name : entry.optional(marker).split(", ", Qt::SkipEmptyParts)) {
            // The map is shared by the three ranks, so a symptom listed under both "key:" and
            // "possible:" is refused instead of keeping its first weight.
            if (!weights.emplace(symptomId(name, symptoms, entry), weight).second)
                entry.refuse(QString("the symptom \"%1\" is repeated").arg(name));
        }
    }
    if (weights.empty())
        entry.refuse("a disease has at least one symptom");
    return weights;
}

QList<Disease> readDiseases(const QString& path, const QList<Symptom>& symptoms)
{
    QList<Disease> diseases;
    UniqueTexts names;
    for (const Entry& entry : Entry::readAll(path)) {
        entry.checkLines({"disease:", "=", "key:", "common:", "possible:"});
        diseases.append(
            {claimName(entry, "disease:", names), entry.one("="), readWeights(entry, symptoms)});
    }
    return diseases;
}

} // namespace

DiseaseTable readDiseaseTable(const QDir& folder)
{
    // In this case symptoms.txt is not read or checked either.
    if (!folder.exists("diseases.txt"))
        return {};
    const QList<Symptom> symptoms = readSymptoms(folder.filePath("symptoms.txt"));
    return {symptoms, readDiseases(folder.filePath("diseases.txt"), symptoms)};
}
