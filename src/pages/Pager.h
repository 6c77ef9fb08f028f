#pragma once

#include <functional>

class Column;
struct Paging;

/// A centred row "< 1 ... 3 4 5 6 7 ... 9 >" around the current page.
void addPager(Column& column, const Paging& paging, const std::function<void(int page)>& open);
