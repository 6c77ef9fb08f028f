#pragma once

#include "shell/Column.h"

struct Share {
    double value = 0;
    bool isGood = false; ///< Green, else red.
    Markup text;         ///< Stands for the value.
    Markup caption;      ///< Small, below the text.
};

/// A strip cut into segments as wide as their values. Values of 0 get no segment.
void addShareBar(Column& column, const std::vector<Share>& shares);
