#pragma once

#include <QString>

/// The record of a bracket of pairs for that many players, a power of two, played to its winner.
QString sampleBracket(int players);
