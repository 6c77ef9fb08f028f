#pragma once

#include <QList>

#include <algorithm>

namespace host {

/// Where one page of a list of `total` items lies. Pages count from 1, and a page out of range
/// means the nearest one.
struct PageSpan {
    static constexpr qsizetype size = 15;

    PageSpan(qsizetype total, qsizetype wanted)
        : count(std::max<qsizetype>(1, (total + size - 1) / size)),
          number(std::clamp<qsizetype>(wanted, 1, count)), offset((number - 1) * size)
    {
    }

    qsizetype count;
    qsizetype number;
    qsizetype offset;
};

/// One page of a long list that is at hand.
template <class Item>
struct Page : PageSpan {
    Page(const QList<Item>& all, qsizetype wanted)
        : PageSpan(all.size(), wanted), items(all.mid(offset, size))
    {
    }

    QList<Item> items;
};

} // namespace host
