/*
 * Declares the feature that answers with rankings of players and universities, taking its order
 * from the standings and the start of each player's row from the directory.
 */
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

    // The handlers keep a pointer to this object, so it must outlive the commands.
    void addCommands(Commands& commands);

private:
    // The app sends these numbers, 1 to 5, and gets them back in the reply; the order must not
    // change.
    enum class Kind { overall = 1, universities, ownUniversity, month, chosenUniversity };

    void showRating(Request& request);
    void showUniversity(Request& request);

    /// Players with their index in a ranking.
    using Placed = std::vector<std::pair<qsizetype, PlayerId>>;

    Value rating(Kind kind, const Request& request);
    Value unpaged(Kind kind, const Request& request);
    int placeOf(Kind kind, const Player& asker);
    Placed stretch(Kind kind, const Player& asker, qsizetype first, qsizetype count);
    Value universitiesPage(int wantedPage);
    Value membersPage(const QString& university, int wantedPage);
    Value playerRows(Kind kind, const Placed& shown);
    Row universityTotals(int id);

    Ground& ground;
    Society& society;
    Directory& directory;
};

} // namespace host
