/*
 * Declares the function that routes rating and university card replies.
 */
#pragma once

class Ratings;
class ReplyDispatcher;
class Shell;

void addRatingReplies(ReplyDispatcher& dispatcher, Shell& shell, Ratings& ratings);
