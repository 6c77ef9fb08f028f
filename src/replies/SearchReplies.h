#pragma once

class GameSearch;
class ReplyDispatcher;

/// The replies that say which game searches run.
void addSearchReplies(ReplyDispatcher& dispatcher, GameSearch& search);
