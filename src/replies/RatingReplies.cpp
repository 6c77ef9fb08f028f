/*
 * Hands rating lists to Ratings and shows university cards. The list stays unparsed here: Ratings
 * gets the number from field 2 and the raw text of field 3.
 */
#include "replies/RatingReplies.h"

#include "link/ReplyDispatcher.h"
#include "pages/RatingPages.h"
#include "protocol/records/RatingRecords.h"

void addRatingReplies(ReplyDispatcher& dispatcher, Shell& shell, Ratings& ratings)
{
    dispatcher.on(ReplyCode::ratingReply, [&](const ReplyFrame& reply) {
        ratings.ratingArrived(reply.fields.integer(2), reply.fields.text(3));
    });
    dispatcher.on(ReplyCode::universityCardReply, [&](const ReplyFrame& reply) {
        showUniversityCard(shell, UniversityCardRecord::parse(reply), ratings);
    });
}
