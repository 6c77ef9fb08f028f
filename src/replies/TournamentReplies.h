/*
 * Declares the functions that route tournament replies: one for the list, one for online play.
 */
#pragma once

class GameSearch;
class OnlineTournament;
class Players;
class Question;
class ReplyDispatcher;
class Shell;
class Tournaments;
class UpdateReply;

/* Needs the UpdateReply because coins and waiting counts arrive with its signal. */
void addTournListReplies(ReplyDispatcher& dispatcher, UpdateReply& update, Shell& shell,
                         Tournaments& tournaments);
void addOnlineTournamentReplies(ReplyDispatcher& dispatcher, Shell& shell,
                                OnlineTournament& tournament, GameSearch& search,
                                Question& question, Players& players);
