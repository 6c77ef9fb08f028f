/*
 * Declares the function that routes replies about the question base.
 */
#pragma once

class Players;
class QuestionBase;
class ReplyDispatcher;
class Shell;

void addQuestionBaseReplies(ReplyDispatcher& dispatcher, Shell& shell, QuestionBase& base,
                            Players& players);
