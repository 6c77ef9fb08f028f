/*
 * Forward declarations are enough here, because the function takes its arguments by reference.
 */
#pragma once

class DoctorsWay;
class Question;
class ReplyDispatcher;
class Shell;

void addWayReplies(ReplyDispatcher& dispatcher, Shell& shell, DoctorsWay& way, Question& question);
