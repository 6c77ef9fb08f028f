/*
 * Declares the commands with which a player changes settings and picks avatars and backgrounds;
 * the two kinds of item share one pair of helpers, told apart by a Shelf value.
 */
#pragma once

#include "host/players/Society.h"

namespace host {

/// What players choose for themselves: names, university, avatar and background.
class Profiles {
public:
    Profiles(Ground& ground, Society& society) : ground(ground), society(society) {}

    void addCommands(Commands& commands);

private:
    enum class Shelf { avatars, backgrounds };

    void saveSettings(Request& request);
    void suggestUniversities(Request& request);
    void listAvatars(Request& request);
    void setAvatar(Request& request);
    void listBackgrounds(Request& request);
    void setBackground(Request& request);

    Value owned(PlayerId player, Shelf shelf);
    void buyOnce(PlayerId player, Shelf shelf, int item, int price);

    // Both are held by reference and must outlive this object.
    Ground& ground;
    Society& society;
};

} // namespace host
