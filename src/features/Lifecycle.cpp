/*
 * Tells the server when a signed-in player leaves for the background or returns, and closes the
 * app after five minutes away on devices with a back key.
 */
#include "features/Lifecycle.h"

#include "features/Connection.h"

Lifecycle::Lifecycle(const FeatureContext& context, Connection& connection)
    : Feature(context), connection(connection),
      offTimer(shell.clock, 5min, Timer::Once, [this] { closeApp(); }),
      backTmr(shell.clock, 1s, Timer::Once, [this] { closeAppByBack(); })
{
}

void Lifecycle::activate()
{
    // Comes before the check of the sign-in, or the app would close in front of a signed-out
    // player who has returned.
    offTimer.stop();
    if (!session.logined)
        return returnedSignedOut();
    connection.startTimers();
    link.sendCommand(command::goOnline(session));
    // With a back key, 179 seconds away keep the connection and 180 renew it; without one, every
    // signed-in return reconnects.
    const bool wasLongAway = deactivateDate && shell.clock.now() - *deactivateDate >= 180s;
    if (wasLongAway || !shell.platform.device.hasBackKey())
        connection.beginReconnect();
}

void Lifecycle::deactivate()
{
    deactivateDate = shell.clock.now();
    sayOffline();
    if (shell.platform.device.hasBackKey())
        offTimer.start();
}

void Lifecycle::closeApp()
{
    sayOffline();
    link.drain();
    shell.platform.exit();
}

void Lifecycle::sayOffline()
{
    if (session.logined)
        link.sendCommand(command::goOffline(session));
}
