#pragma once

#include "host/questions/QuestionBase.h"

namespace host {

/// What players say about questions: comments, votes and complaints.
class Reviews {
public:
    Reviews(Ground& ground, Society& society, QuestionBase& base)
        : ground(ground), society(society), base(base)
    {
    }

    void addCommands(Commands& commands);

private:
    void listComments(Request& request);
    void comment(Request& request);
    void showRank(Request& request);
    void vote(Request& request);
    void reportGameQuestion(Request& request) { report(request, AskedIn::game); }
    void reportWayQuestion(Request& request) { report(request, AskedIn::doctorsWay); }

    void report(Request& request, AskedIn place);
    void addComment(int questionId, PlayerId author, const QString& text);
    int rankOf(const Row& question);

    Ground& ground;
    Society& society;
    QuestionBase& base;
};

} // namespace host
