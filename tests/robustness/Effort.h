#pragma once

#include <QtGlobal>

/// The everyday run is short and always the same. CORTAMENDIX_EFFORT multiplies its length, and
/// CORTAMENDIX_SEED sends it down another road.
inline int scaled(int everydayCount)
{
    return everydayCount * std::max(qEnvironmentVariableIntValue("CORTAMENDIX_EFFORT"), 1);
}

inline quint32 chosenSeed()
{
    return qEnvironmentVariableIntValue("CORTAMENDIX_SEED");
}
