#pragma once

#include "platform/Callbacks.h"
#include "protocol/ReplyFrame.h"

#include <map>

/// Leads each reply, by its status and code alone, through the common steps and to its handlers.
class ReplyDispatcher {
public:
    using Handler = std::function<void(const ReplyFrame&)>;

    /// A handler takes the reply, or nothing. Those of one code run in the order given.
    template <class Code, class Function>
    void on(Code code, Function handler)
    {
        if constexpr (std::is_invocable_v<Function>)
            handlersOf(code).connect([handler](const ReplyFrame&) { handler(); });
        else
            handlersOf(code).connect(std::move(handler));
    }

    void dispatch(const ReplyFrame& reply);

    // The steps around every "ok" frame, in their order.
    Signal<const ReplyFrame&> okArrived;
    /// After the handlers of the replies that open a session, before those of all others.
    Signal<const ReplyFrame&> linkProven;
    Signal<> okHandled;
    /// Before the handlers of every "error" frame.
    Signal<> errorArrived;

private:
    Signal<const ReplyFrame&>& handlersOf(ReplyCode code) { return replies[code]; }
    Signal<const ReplyFrame&>& handlersOf(ErrorCode code) { return errors[code]; }
    void dispatchOk(const ReplyFrame& reply);

    std::map<ReplyCode, Signal<const ReplyFrame&>> replies;
    std::map<ErrorCode, Signal<const ReplyFrame&>> errors;
};
