#pragma once

#include "host/core/Commands.h"
#include "host/symptoms/Diseases.h"

#include <QSet>

namespace host {

/// Answers the app's three symptom pages. Its percentages measure overlap in the sample table and
/// are no probabilities.
class SymptomSearch {
public:
    SymptomSearch(const Diseases& table, std::function<quint16()> httpPort)
        : table(table), httpPort(std::move(httpPort))
    {
    }

    void addCommands(Commands& commands);

private:
    struct Finding {
        int id;
        int percent;
    };

    void suggest(Request& request);
    void search(Request& request);

    QList<Finding> diseasesWith(const QSet<int>& symptoms) const;
    QList<Finding> diseasesLike(const QSet<int>& diseases) const;
    QList<Finding> symptomsAlongside(const QSet<int>& symptoms) const;
    QString pageAddress(const Request& request, int disease) const;

    const Diseases& table;
    std::function<quint16()> httpPort;
};

} // namespace host
