/*
 * Makes sure at start that a player exists for each name in a fixed list, then lends these players
 * out to fill empty seats and picks their answers. They are ordinary rows marked as house, so the
 * rest of the program can read them as it reads people.
 */
#include "host/players/HousePlayers.h"

#include "host/core/LookAlikes.h"
#include "host/core/Phrases.h"
#include "host/players/Universities.h"

namespace host {
namespace {

constexpr QStringView prefix = u"Bot_";
constexpr int robotAvatar = 16;
constexpr int rightAnswerPercent = 55;

// They start spread around a new player's points, so that every early win gains a place or two.
constexpr int lowestPoints = 2400;
// With 32 names the points run from 2400 to 4105. Index 10 gets 2950 and index 11 gets 3005,
// either side of the 3000 that a new player starts with.
constexpr int pointsApart = 55;

// The position in this list sets a player's points and university at creation. Players who already
// exist are not touched when the list changes.
constexpr const char* names[] = {
    "Ada", "Ben", "Cleo", "Dan", "Eva", "Finn", "Gia", "Hugo", "Ida", "Jon", "Kim",
    "Leo", "Mia", "Ned",  "Ola", "Pia", "Quin", "Rex", "Sue",  "Tom", "Uma", "Vic",
    "Wes", "Xia", "Yan",  "Zoe", "Ava", "Bo",   "Cal", "Dot",  "Eli", "Fay",
};

QString loginAt(int index)
{
    return prefix.toString() + names[index];
}

} // namespace

HousePlayers::HousePlayers(Ground& ground, Players& players) : ground(ground), players(players)
{
    // Only missing logins are created, so a restart adds no duplicates and keeps the points that
    // house players have won since.
    ground.transact([&] {
        for (int index = 0; index < std::ssize(names); ++index) {
            if (players.find(loginAt(index)) == 0)
                create(index);
        }
    });
}

bool HousePlayers::isReserved(const QString& login)
{
    // Both sides are reduced to their likeness, since a raw prefix would not match a reduced
    // login.
    return likenessOf(login).startsWith(likenessOf(prefix.toString()));
}

QList<PlayerId> HousePlayers::all()
{
    return ground.db.column<PlayerId>("SELECT id FROM players WHERE house ORDER BY login");
}

QList<PlayerId> HousePlayers::fill(QList<PlayerId> people, int seats)
{
    QList<PlayerId> house = all();
    ground.dice.shuffle(house);
    // People come first, so the cut takes house players before it takes anyone else. One person
    // and 4 seats give that person and three random house players; with too few house players the
    // result is shorter than the seats.
    people += house;
    return people.mid(0, seats);
}

int HousePlayers::chooseAnswer(const Question& question)
{
    return ground.dice.chance(rightAnswerPercent) ? question.right : question.anyWrong(ground.dice);
}

void HousePlayers::create(int index)
{
    // Deals the universities out in turn, from id 1. If there were 5, index 7 would get 1 + 2 = 3.
    const int university = 1 + index % Universities::inventedCount();
    // The new row is created while the arguments are evaluated, before the update runs. The update
    // replaces its starting points but leaves its starting coins.
    ground.db.run("UPDATE players SET house = 1, first_name = ?, last_name = ?, avatar = ?, "
                  "points = ?, university = ?, "
                  "town = (SELECT town FROM universities WHERE id = ?) WHERE id = ?",
                  ground.say(phrase::houseFirstName), ground.say(phrase::houseLastName),
                  robotAvatar, lowestPoints + pointsApart * index, university, university,
                  players.create(loginAt(index)));
}

} // namespace host
