#pragma once

#include "shell/Badge.h"

struct Device;

/// The bar above the pages: back button, title, badges and help. It is hidden until the start-up
/// ends.
class StatusBar {
public:
    StatusBar(Ui& ui, Node& layer, const Device& device);

    void setTitle(const Caption& text) { title.setText(text.in(bar.ln)); }
    bool step();

private:
    Surface bar;

public:
    Node& status;
    Label& title;
    Node& playerTurn; ///< Shown while a game waits for the player's move.
    Picture& backBt;
    Picture& helpBt;
    Badge messages;
    Badge events;
    Node forumBt; ///< Has no place on the screen.
};
