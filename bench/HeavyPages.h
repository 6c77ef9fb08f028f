#pragma once

#include "kit/Phone.h"

/// The pages that hold the most, and how to open each of them.
struct HeavyPage {
    const char* name;
    PageId id;
    QString data;
    double limit = 16; ///< Milliseconds to build it.

    void open(Phone& phone) const;

    static HeavyPage tests();
    static HeavyPage rating();
    static HeavyPage chat();
    static HeavyPage bracket();
};
