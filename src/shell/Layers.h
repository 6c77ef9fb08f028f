#pragma once

#include "platform/Node.h"

/// The screen from the bottom up.
struct Layers {
    explicit Layers(Node& root)
        : background(root.add()), page(root.add()), menuBackdrop(root.add()), chrome(root.add()),
          menu(root.add()), scrolling(root.add()), reconnect(root.add())
    {
    }

    Node& background;
    Node& page;
    Node& menuBackdrop;
    Node& chrome; ///< The status bar, the notice bar over it, and the connection icons over that.
    Node& menu;
    Node& scrolling;
    Node& reconnect;
};
