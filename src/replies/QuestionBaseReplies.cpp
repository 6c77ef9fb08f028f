/*
 * Routes the replies about player-made questions: their comments, rank, approval, opening and
 * reports. Each handler updates QuestionBase, or shows or closes a window.
 */
#include "replies/QuestionBaseReplies.h"

#include "features/QuestionBase.h"
#include "link/ReplyDispatcher.h"
#include "pages/QuestionBasePages.h"
#include "protocol/records/QuestionBaseRecords.h"

void addQuestionBaseReplies(ReplyDispatcher& dispatcher, Shell& shell, QuestionBase& base,
                            Players& players)
{
    using enum ReplyCode;
    dispatcher.on(commentsReply, [&](const ReplyFrame& reply) {
        showComments(shell, QstBaseCommentList::parse(reply.fields.text(2)), base, players);
    });
    dispatcher.on(commentSentReply, [&] { base.uqShowComments(); });
    dispatcher.on(questionRankReply, [&](const ReplyFrame& reply) {
        // The second argument is true when field 3 holds text: a rank of 7 with field 3 empty
        // gives setUQRank(7, false).
        base.setUQRank(reply.fields.integer(2), !reply.fields.text(3).isEmpty());
    });
    dispatcher.on(questionRankChangedReply, [&](const ReplyFrame& reply) {
        shell.windows.closeWin();
        // After a rank change the flag is set outright, as this reply's field 3 is not read.
        base.setUQRank(reply.fields.integer(2), true);
    });
    dispatcher.on(questionReviewedReply, [&] { base.backToTheme(); });
    dispatcher.on(questionAddedReply, [&] { base.clearForm(); });
    dispatcher.on(openQuestionReply, [&](const ReplyFrame& reply) {
        base.goQstBaseQst({reply.fields.text(2), reply.fields.text(3)});
    });
    // Reports close through closeWin2, whereas a rank change uses closeWin.
    dispatcher.on(reportSentReply, [&] { shell.windows.closeWin2(); });
}
