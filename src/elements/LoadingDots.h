#pragma once

#include "platform/Node.h"

class Clock;

/// Dots that light up in turn, for as long as they are shown. They are centred on the origin.
class LoadingDots final : public Node {
public:
    enum Shape { Row, Ring };

    LoadingDots(Clock& clock, Shape shape, Rgb color);
};
