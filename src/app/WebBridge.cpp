#include "app/WebBridge.h"

#include "app/Features.h"
#include "pages/PageBuilder.h"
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

struct Bridge {
    Features& app;
    const PageBuilder& pages;
};

struct BridgeAction {
    BridgeCode code;
    int valueCount; ///< With the code. The last of them is the one that `run` gets.
    View view;
    void (*run)(const Bridge& bridge, const QString& value);
    /// False, and logged, for a value that the action cannot take; then nothing happens at all.
    bool (*check)(const Bridge& bridge, const QString& value) = nullptr;
};

void refuseSignIn(const Bridge& bridge, const QString&)
{
    bridge.app.shell.notices.showNotice("SocAuthError");
}

void finishSignIn(const Bridge& bridge, const QString& handOver)
{
    bridge.app.social.authorized(handOver);
}

void openBrowser(const Bridge& bridge, const QString& address)
{
    bridge.app.web.openInBrowserForPage(address);
}

void showCard(const Bridge& bridge, const QString& login)
{
    bridge.app.players.showUserInfo(urlDecode(login));
}

bool checkPage(const Bridge& bridge, const QString& number)
{
    bool isNumber = false;
    const int page = number.toInt(&isNumber);
    const bool isPage = isNumber && bridge.pages.defines(PageId(page));
    if (!isPage)
        bridge.app.shell.logs.traceE("bridge address ignored, no page " + number);
    return isPage;
}

void openPage(const Bridge& bridge, const QString& number)
{
    bridge.app.shell.pageSwitch.hideContent(PageId(number.toInt()));
}

void openChat(const Bridge& bridge, const QString& login)
{
    // The browser escapes every letter outside ASCII, however the page wrote it.
    bridge.app.chat.writeToUser(QUrl::fromPercentEncoding(login.toUtf8()));
}

constexpr BridgeAction actions[] = {
    {socialAuthErrorAction, 1, View::Closes, refuseSignIn},
    {socialAuthDataAction, 6, View::Closes, finishSignIn},
    {emptyAction, 1, View::StaysOpen, nullptr},
    {openBrowserAction, 2, View::StaysOpen, openBrowser},
    {userCardAction, 2, View::StaysOpen, showCard},
    {openPageAction, 2, View::Closes, openPage, checkPage},
    {openChatAction, 2, View::Closes, openChat},
    {closeWebAction, 1, View::Closes, nullptr},
};

} // namespace

void runBridgeAction(const QStringList& values, Features& app, const PageBuilder& pages)
{
    const auto* action = std::ranges::find(actions, values.value(0).toInt(), &BridgeAction::code);
    if (action == std::end(actions) || values.size() < action->valueCount)
        return;
    const Bridge bridge{app, pages};
    const QString& value = values[action->valueCount - 1];
    if (action->check && !action->check(bridge, value))
        return;
    if (action->view == View::Closes)
        app.web.closeWeb();
    if (action->run)
        action->run(bridge, value);
}
