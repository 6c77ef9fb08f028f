#pragma once

#include "platform/Guard.h"
#include "platform/Logs.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/StandInAdvertising.h"
#include "platform/StandInPush.h"
#include "platform/SystemBrowser.h"
#include "platform/SystemClock.h"
#include "platform/SystemKeyStore.h"
#include "platform/SystemNetwork.h"
#include "platform/SystemSound.h"

/// The real world, as a desktop has it.
class DesktopPlatform {
public:
    DesktopPlatform(int appOS, QSize windowSize);

    /// Platforms 3 and 4 take the whole screen.
    void showWindow();

private:
    /// The first paint shows the background, and the window manager wants the icon.
    void orderFirstPictures() const;

    Device device;
    Logs logs;
    Guard guard{logs};
    SystemClock clock{guard};
    Random random{QRandomGenerator::system()->generate()};
    Stage stage;
    SystemNetwork network{device.packageDir, guard, logs};
    SystemSound sound{device.packageDir, logs, guard};
    SystemKeyStore keyStore{device, logs};
    SystemBrowser browser{device.packageDir, stage, guard, clock, logs};
    StandInAdvertising advertising{stage, clock};
    StandInPush push{clock};

public:
    const Platform platform;
};
