#pragma once

#include "Synthesiser.h"

/// The app's sounds in order: the first is Snd1.
std::vector<Tune> tunes();
