/*
 * Declares the builders of the pages for invites, friends and the blacklist.
 */
#pragma once

class BlackList;
class Friends;
class Page;
class Players;

void buildInvitesPage(Page& page, Friends& friends);
void buildFriendsPage(Page& page, Friends& friends, Players& players, BlackList& blackList);
void buildBlackListPage(Page& page, BlackList& blackList, Players& players);
