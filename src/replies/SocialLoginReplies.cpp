/*
 * Takes a social login further: sign-in for a known player, registration for a new one, and
 * clean-up after failure.
 */
#include "replies/SocialLoginReplies.h"

#include "features/Account.h"
#include "features/SocialLogin.h"
#include "link/ReplyDispatcher.h"

void addSocialLoginReplies(ReplyDispatcher& dispatcher, SocialLogin& social, Account& account)
{
    using enum ReplyCode;
    using enum ErrorCode;
    dispatcher.on(socialLoginReadyReply, [&](const ReplyFrame& reply) {
        social.signInKnown(SocDataRecord::parse(reply));
    });
    dispatcher.on(socialRegistrationNeededReply, [&](const ReplyFrame& reply) {
        social.askForRegistration(SocDataRecord::parse(reply));
    });
    // This code is registered again in the loop below, so both handlers are needed: one informs
    // SocialLogin, the other drops the account's social data.
    dispatcher.on(socialLoginFailedError, [&] { social.loginFailed(); });
    for (const ErrorCode code : {socialLoginFailedError, socialDataFailedError, rankTooLowError})
        dispatcher.on(code, [&] { account.socData = {}; });
}
