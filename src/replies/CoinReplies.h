#pragma once

class Coins;
class ReplyDispatcher;
class Shell;

/// The lack of coins, and the video that earns some.
void addCoinReplies(ReplyDispatcher& dispatcher, Shell& shell, Coins& coins);
