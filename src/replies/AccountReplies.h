#pragma once

class Account;
class Hints;
class ReplyDispatcher;
class Shell;

/// The profile, avatars, backgrounds, statistics and suggestions.
void addAccountReplies(ReplyDispatcher& dispatcher, Shell& shell, Account& account, Hints& hints);
