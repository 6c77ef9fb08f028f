/*
 * Leads an ok reply through okArrived, linkProven and okHandled, with its own handlers run on one
 * side of linkProven or the other, and an error reply through errorArrived to its handlers. A
 * reply of neither status is passed over.
 */
#include "link/ReplyDispatcher.h"

namespace {

bool opensSession(ReplyCode code)
{
    using enum ReplyCode;
    return code == configReply || code == socialLoginReadyReply
           || code == socialRegistrationNeededReply || code == loginReply
           || code == newAccountLoginReply;
}

template <class Code>
void handle(const std::map<Code, Signal<const ReplyFrame&>>& table, const ReplyFrame& reply)
{
    // Unlike operator[], find adds no entry for a code that has no handlers.
    if (const auto handlers = table.find(Code(reply.code)); handlers != table.end())
        handlers->second(reply);
}

} // namespace

void ReplyDispatcher::dispatch(const ReplyFrame& reply)
{
    if (reply.status == ReplyStatus::ok) {
        dispatchOk(reply);
    } else if (reply.status == ReplyStatus::error) {
        errorArrived();
        handle(errors, reply);
    }
}

void ReplyDispatcher::dispatchOk(const ReplyFrame& reply)
{
    const bool isEarly = opensSession(ReplyCode(reply.code));
    okArrived(reply);
    if (isEarly)
        handle(replies, reply);
    linkProven(reply);
    if (!isEarly)
        handle(replies, reply);
    okHandled();
}
