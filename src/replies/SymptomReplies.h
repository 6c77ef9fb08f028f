/*
 * Declares the function that routes the diagnosis search reply.
 */
#pragma once

class ReplyDispatcher;
class Shell;
class SymptomSearch;

void addSymptomReplies(ReplyDispatcher& dispatcher, Shell& shell, SymptomSearch& search);
