/*
 * Starts push messaging and passes the device's token to the server. The way leads from start
 * through the availability check to initFCM, which asks for the token. Token and sign-in may come
 * in either order, so both end in sendToken, which does nothing until it has the two.
 */
#include "features/PushMessages.h"

#include "platform/Logs.h"

namespace {

// Indexed by the value of PushService::Availability, so the order here must follow that enum.
constexpr const char* availabilityNames[] = {
    "SUCCESS",          "SERVICE_MISSING",  "SERVICE_VERSION_UPDATE_REQUIRED",
    "SERVICE_UPDATING", "SERVICE_DISABLED", "SERVICE_INVALID",
};

// Keeps the length and the last four characters for the log: "abcdefgh" becomes "****efgh".
QString masked(const QString& token)
{
    constexpr int shownChars = 4;
    return token.right(shownChars).rightJustified(token.size(), u'*');
}

} // namespace

PushMessages::PushMessages(const FeatureContext& context)
    : Feature(context), service(shell.platform.push)
{
    session.signedIn.connect([this] { sendToken(); });
}

void PushMessages::start()
{
    const bool isConfigFound = service.start(shell.config.value("push/configuration"));
    if (!isConfigFound)
        return shell.logs.traceE("push: not started");
    const bool needsPlatformServices = shell.platform.device.hasBackKey();
    // Devices without a back key skip the check and go straight on as available.
    onCheckResult(needsPlatformServices ? service.checkAvailability() : PushService::SUCCESS);
}

void PushMessages::onCheckResult(PushService::Availability result)
{
    shell.logs.traceE(QString("push: ") + availabilityNames[result]);
    if (result == PushService::SUCCESS)
        initFCM();
}

void PushMessages::initFCM()
{
    service.startMessaging();
    // The signals are connected before the token is requested, so that nothing announced during
    // the request is missed.
    service.tokenRefreshed.connect([this](const QString& token) { onTokenRefresh(token); });
    service.messageReceived.connect([this](const QString& message) { onMessage(message); });
    service.requestToken(std::bind_front(&PushMessages::onTokenReceived, this));
}

void PushMessages::onTokenReceived(const QString& token, const QString& error)
{
    if (!error.isEmpty())
        shell.logs.traceE("onTokenReceived error: " + error);
    if (token.isEmpty())
        return;
    shell.logs.traceE("token: " + masked(token));
    takeToken(token);
}

void PushMessages::onTokenRefresh(const QString& token)
{
    shell.logs.traceE("onTokenRefresh = " + masked(token));
    takeToken(token);
}

void PushMessages::onMessage(const QString& message)
{
    shell.logs.traceE(message);
    // The pairs are only logged; a message changes nothing in the game.
    const QMap<QString, QString> pairs = service.parse(message);
    for (const auto& [key, value] : pairs.asKeyValueRange())
        shell.logs.traceE(key + " = " + value);
}

void PushMessages::takeToken(const QString& token)
{
    // Kept even while nobody is signed in, so that the next sign-in can send it.
    notifyID = token;
    sendToken();
}

void PushMessages::sendToken()
{
    if (session.logined && !notifyID.isEmpty())
        link.sendCommand(command::setOs2(session, appOS(), notifyID));
}
