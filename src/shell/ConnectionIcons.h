#pragma once

#include "platform/Timer.h"
#include "shell/Surface.h"

class Windows;

/// The no-response and slow-connection icons. Each shows for 15 seconds and explains itself when
/// tapped; the first wins over the second.
class ConnectionIcons {
public:
    ConnectionIcons(Ui& ui, Node& layer, Windows& windows);

    void showIEE();
    void showIEW();

    Picture& ieE;
    Picture& ieW;

private:
    void hideIEE() { ieE.hide(); }
    void hideIEW() { ieW.hide(); }
    void openIEE();
    void openIEW();

    Windows& windows;
    Timer IEEt;
    Timer IEWt;
};
