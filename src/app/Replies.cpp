#include "app/Replies.h"

#include "app/Features.h"
#include "app/Pages.h"
#include "replies/AccountReplies.h"
#include "replies/CoinReplies.h"
#include "replies/NoticeReplies.h"
#include "replies/PageDataReplies.h"
#include "replies/SearchReplies.h"
#include "replies/SocialLoginReplies.h"
#include "replies/SymptomReplies.h"

Replies::Replies(Features& app, Pages& pages)
    : session(dispatcher, app.shell, app.session, app.profile, app.connection, app.account),
      update(dispatcher, app.profile, app.connection, app.counters, pages.mainPage)
{
    app.link.replied.connect([this](const ReplyFrame& reply) { dispatcher.dispatch(reply); });
    addNoticeReplies(dispatcher, app.shell.notices);
    addPageDataReplies(dispatcher, app.shell.pageSwitch);
    addAccountReplies(dispatcher, app.shell, app.account, app.hints);
    addSocialLoginReplies(dispatcher, app.social, app.account);
    addSymptomReplies(dispatcher, app.shell, app.symptoms);
    addSearchReplies(dispatcher, app.search);
    addCoinReplies(dispatcher, app.shell, app.coins);
}
