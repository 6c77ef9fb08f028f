/*
 * Declares the functions that route duel replies, grouped by game start and end, turns, and
 * answers.
 */
#pragma once

class Duel;
class DuelBoard;
class GameEnd;
class GameSearch;
class Question;
class ReplyDispatcher;
class Shell;
class UpdateReply;

void addGameStartAndEndReplies(ReplyDispatcher& dispatcher, Shell& shell, GameSearch& search,
                               Duel& duel, GameEnd& gameEnd);
/* Needs the UpdateReply because the board is refreshed through its signal, not through a handler
   of its own. */
void addTurnReplies(ReplyDispatcher& dispatcher, UpdateReply& update, Shell& shell, Duel& duel,
                    DuelBoard& board);
void addAnswerReplies(ReplyDispatcher& dispatcher, Shell& shell, Question& question);
