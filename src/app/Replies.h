#pragma once

#include "replies/SessionReplies.h"
#include "replies/UpdateReply.h"

class Pages;
struct Features;

/// Which table handles which replies, and with which features.
class Replies {
public:
    Replies(Features& app, Pages& pages);

private:
    void addGameReplies(Features& app, Pages& pages);
    void addCommunityReplies(Features& app);

    ReplyDispatcher dispatcher;
    SessionReplies session;
    UpdateReply update;
};
