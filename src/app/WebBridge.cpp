#include "app/WebBridge.h"

#include "app/Features.h"
#include "store/UrlDecode.h"

namespace {

enum BridgeCode {
    socialAuthErrorAction = 1,
    socialAuthDataAction,
    emptyAction,
    openBrowserAction,
    userCardAction,
    openPageAction,
    openChatAction,
    closeWebAction,
};

enum class View { StaysOpen, Closes };

struct BridgeAction {
    BridgeCode code;
    int valueCount; ///< With the code. The last of them is the one that `run` gets.
    View view;
    void (*run)(Features& app, const QString& value);
};

void refuseSignIn(Features& app, const QString&)
{
    app.shell.notices.showNotice("SocAuthError");
}

void finishSignIn(Features& app, const QString& handOver)
{
    app.social.authorized(handOver);
}

void openBrowser(Features& app, const QString& address)
{
    app.web.openInBrowserForPage(address);
}

void showCard(Features& app, const QString& login)
{
    app.players.showUserInfo(urlDecode(login));
}

/// What is no number counts as 0. A number without a page gives an empty page under the title
/// of the page before, from which the back key leads to the main page.
void openPage(Features& app, const QString& number)
{
    app.shell.pageSwitch.hideContent(PageId(number.toInt()));
}

void openChat(Features& app, const QString& login)
{
    // The browser escapes every letter outside ASCII, however the page wrote it.
    app.chat.writeToUser(QUrl::fromPercentEncoding(login.toUtf8()));
}

constexpr BridgeAction actions[] = {
    {socialAuthErrorAction, 1, View::Closes, refuseSignIn},
    {socialAuthDataAction, 6, View::Closes, finishSignIn},
    {emptyAction, 1, View::StaysOpen, nullptr},
    {openBrowserAction, 2, View::StaysOpen, openBrowser},
    {userCardAction, 2, View::StaysOpen, showCard},
    {openPageAction, 2, View::Closes, openPage},
    {openChatAction, 2, View::Closes, openChat},
    {closeWebAction, 1, View::Closes, nullptr},
};

} // namespace

void runBridgeAction(const QStringList& values, Features& app)
{
    const auto* action = std::ranges::find(actions, values.value(0).toInt(), &BridgeAction::code);
    if (action == std::end(actions) || values.size() < action->valueCount)
        return;
    if (action->view == View::Closes)
        app.web.closeWeb();
    if (action->run)
        action->run(app, values[action->valueCount - 1]);
}
