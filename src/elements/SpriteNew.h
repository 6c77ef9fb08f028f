#pragma once

#include "platform/Node.h"

/// A container with three fields for values that other code reads back from it.
class SpriteNew : public Node {
public:
    QVariant dt, dt2, dt3;
};
