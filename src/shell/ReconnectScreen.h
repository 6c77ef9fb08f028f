#pragma once

#include "shell/Ui.h"

class Node;

/// Covers the app while the link is down, and offers offline mode.
class ReconnectScreen {
public:
    ReconnectScreen(Ui& ui, Node& layer) : ui(ui), layer(layer) {}

    void createRecSpr();
    void removeRecSpr();
    bool isShown() const { return reconnectSpr != nullptr; }

    Signal<> offlineChosen;

private:
    Ui& ui;
    Node& layer;
    Node* reconnectSpr = nullptr;
};
