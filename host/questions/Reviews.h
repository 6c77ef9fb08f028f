/*
 * Declares the handlers for comments, votes and complaints, where both complaint commands run the
 * same report and differ in the place they pass.
 */
#pragma once

#include "host/core/RateLimit.h"
#include "host/questions/QuestionBase.h"

namespace host {

/// What players say about questions: comments, votes and complaints.
class Reviews {
public:
    Reviews(Ground& ground, Society& society, QuestionBase& base, Rate reportsPerPlayer)
        : ground(ground), society(society), base(base), reportsPerPlayer(reportsPerPlayer)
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

    // These three are shared and not owned, so they must outlive this object.
    Ground& ground;
    Society& society;
    QuestionBase& base;
    // Held by value and keyed by player; report draws on it for a question that is not filed yet.
    RateLimit<PlayerId> reportsPerPlayer;
};

} // namespace host
