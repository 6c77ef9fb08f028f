/*
 * Declares the function that routes player card and search replies.
 */
#pragma once

class Players;
class ReplyDispatcher;
struct PlayerCard;
struct Profile;

void addPlayerReplies(ReplyDispatcher& dispatcher, const PlayerCard& card, const Profile& profile,
                      Players& players);
