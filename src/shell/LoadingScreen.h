#pragma once

#include "shell/Ui.h"

class Label;
class Node;

/// A spinner and a line of status, shown until the start-up ends.
class LoadingScreen {
public:
    LoadingScreen(Ui& ui, Node& layer) : ui(ui), layer(layer) {}

    void show();
    /// Shows the text in place of the spinner.
    void showProblem(const Caption& text);
    void remove();
    bool isShown() const { return ls != nullptr; }

private:
    Ui& ui;
    Node& layer;
    Node* ls = nullptr;
    Node* ldSym = nullptr;
    Label* stTxt = nullptr;
};
