#pragma once

#include <QList>

#include <algorithm>

namespace host {

/// One page of a long list. Pages count from 1, and a page out of range means the nearest one.
template <class Item>
struct Page {
    static constexpr qsizetype size = 15;

    Page(const QList<Item>& all, qsizetype wanted)
        : count(std::max<qsizetype>(1, (all.size() + size - 1) / size)),
          number(std::clamp<qsizetype>(wanted, 1, count)), offset((number - 1) * size),
          items(all.mid(offset, size))
    {
    }

    qsizetype count;
    qsizetype number;
    qsizetype offset;
    QList<Item> items;
};

} // namespace host
