#pragma once

class NoticeBar;
class ReplyDispatcher;

/// Every reply and error whose fixed notice tells the player what happened.
void addNoticeReplies(ReplyDispatcher& dispatcher, NoticeBar& notices);
