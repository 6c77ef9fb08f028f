#pragma once

#include "platform/Random.h"

#include <QString>

template <class List>
auto anyOf(const List& list, Random& random)
{
    return std::data(list)[random.below(int(std::size(list)))];
}

/// A text that is awkward as a number, as markup, in SQL or between separators.
QString awkwardText(Random& random);

/// The record with a few of its values or separators dropped, repeated, moved or replaced.
QString mangled(const QString& record, Random& random);
