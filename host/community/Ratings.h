#pragma once

#include "host/community/Directory.h"

namespace host {

/// The five ratings and the university card.
class Ratings {
public:
    Ratings(Ground& ground, Society& society, Directory& directory)
        : ground(ground), society(society), directory(directory)
    {
    }

    void addCommands(Commands& commands);

private:
    enum class Kind { overall = 1, universities, ownUniversity, month, chosenUniversity };

    void showRating(Request& request);
    void showUniversity(Request& request);

    Value rating(Kind kind, const Request& request);
    Value unpaged(Kind kind, const QList<PlayerId>& ranking, const Request& request);
    Value universitiesPage(int wantedPage);
    Value membersPage(const QString& university, int wantedPage);
    Value playerRows(Kind kind, const QList<PlayerId>& ranking, const QList<qsizetype>& indexes);
    Row universityTotals(int id);

    Ground& ground;
    Society& society;
    Directory& directory;
};

} // namespace host
