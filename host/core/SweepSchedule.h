#pragma once

#include <QtGlobal>

#include <algorithm>

namespace host {

/// When a table that forgets its idle keys should go through them: each time it has doubled since
/// it last did, which keeps each insertion O(1) on average and the table as small as what is busy.
class SweepSchedule {
public:
    bool isDue(qsizetype size) const { return size >= next; }
    void swept(qsizetype size) { next = std::max(smallest, size * 2); }

private:
    static constexpr qsizetype smallest = 1024;
    qsizetype next = smallest;
};

} // namespace host
