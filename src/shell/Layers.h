#pragma once

#include "platform/Node.h"

/// The screen from the bottom up.
struct Layers {
    explicit Layers(Node& root)
        : background(root.add()), page(root.add()), menuBackdrop(root.add()), chrome(root.add()),
          menu(root.add()), scrolling(root.add()), reconnect(root.add()), notices(root.add())
    {
    }

    Node& background;
    Node& page;
    Node& menuBackdrop;
    Node& chrome;
    Node& menu;
    Node& scrolling;
    Node& reconnect;
    /// A notice takes no press, and says also over the reconnect screen why the app waits.
    Node& notices;
};
