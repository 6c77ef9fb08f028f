/*
 * Turns coin and rewarded video replies into a confirmation window, the video itself, or a notice
 * with the waiting time.
 */
#include "replies/CoinReplies.h"

#include "features/Coins.h"
#include "link/ReplyDispatcher.h"

void addCoinReplies(ReplyDispatcher& dispatcher, Shell& shell, Coins& coins)
{
    dispatcher.on(ErrorCode::needMoreCoinsError, [&] {
        // The video request sits in the callback given to confirm; the error itself does not start
        // it.
        shell.windows.confirm("NeedMoreCoinsTxt", "NeedMoreCoinsView", [&] { coins.goRewVideo(); });
    });
    dispatcher.on(ReplyCode::rewardedVideoAllowedReply, [&] { coins.showRewardedVideo(); });
    dispatcher.on(ErrorCode::videoNotYetAvailableError, [&](const ReplyFrame& reply) {
        shell.notices.showNotice(shell.ln("VideoAvailAfter") + " " + reply.fields.text(2) + " "
                                 + shell.ln("min"));
    });
}
