#pragma once

#include "shell/Colors.h"
#include "shell/Language.h"
#include "shell/Layout.h"

class Clock;
class PictureCache;

/// What it takes to make widgets in the app's style and language.
struct Ui {
    Clock& clock;
    const Layout& layout;
    const Language& language;
    PictureCache& pictures;

    /// A focused input, whose top is at this y of the scene, wants to be above the soft keyboard.
    Signal<qreal> inputLifted;
    /// A reward was tapped and has this to tell.
    Signal<const Markup&> textRequested;
};
