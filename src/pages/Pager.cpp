/*
 * Turns a page count and a current page into a row of links. The numbers are chosen first, then
 * arrows and dots are put around them, then each step becomes a label or a key. A tap hands the
 * target page to the callback.
 */
#include "pages/Pager.h"

#include "protocol/records/SocialRecords.h"
#include "shell/Column.h"

namespace {

constexpr int neighboursShown = 2;

struct Step {
    QString text;
    std::optional<int> page; ///< Where it leads, if anywhere.
};

// For page 5 of 9 this gives 1 3 4 5 6 7 9, for page 1 of 9 it gives 1 2 3 9. The loop passes over
// the first and last page as neighbours, since they are pushed outside it and would otherwise
// appear twice.
std::vector<int> numbersOf(const Paging& paging)
{
    const auto [last, current] = paging;
    std::vector<int> numbers;
    if (current != 1)
        numbers.push_back(1);
    for (int page = current - neighboursShown; page <= current + neighboursShown; ++page)
        if (page == current || (page < current ? page > 1 : page < last))
            numbers.push_back(page);
    if (current != last)
        numbers.push_back(last);
    return numbers;
}

std::vector<Step> stepsOf(const Paging& paging)
{
    const auto [last, current] = paging;
    std::vector<Step> steps;
    if (current > 1)
        steps.push_back({"<", current - 1});
    for (const int page : numbersOf(paging)) {
        if (page == last)
            steps.push_back({"..."});
        // The current page gets no target, so addStep makes it a plain label without a click.
        steps.push_back(
            {QString::number(page), page == current ? std::nullopt : std::optional(page)});
        if (page == 1)
            steps.push_back({"..."});
    }
    if (current < last)
        steps.push_back({">", current + 1});
    return steps;
}

Node& addStep(Surface& surface, const Step& step, const std::function<void(int)>& open)
{
    if (!step.page)
        return surface.addLabel(step.text, {.font = Font::Big});
    Surface key(surface.ui, surface.addHolder());
    Label& text = key.addLabel(step.text, {.font = Font::Big});
    const qreal rim = std::round(surface.PADDING / 2);
    text.setPos(rim, std::round(rim / 2));
    key.node.fillRect({0, 0, text.right() + rim, text.bottom() + text.y()}, COLOR3, 0.5);
    // The tap has to land on the key, which holds the handler, and not on its text.
    key.node.setChildrenTakePointer(false);
    key.node.onClick([open, page = *step.page] { open(page); });
    return key.node;
}

} // namespace

void addPager(Column& column, const Paging& paging, const std::function<void(int page)>& open)
{
    Column pager(column.ui, column.addHolder("pager"));
    pager.margin = 0;
    std::vector<Node*> steps;
    for (const Step& step : stepsOf(paging))
        steps.push_back(&addStep(pager, step, open));
    pager.row(steps, Align::Left, std::round(column.PADDING / 3));
    // Shrinks a row that is too wide but never enlarges one: 500 wide in a room of 400 gives a
    // scale of 0.8. The width is known once the row is laid out.
    pager.node.setScale(std::min(1.0, column.innerWidth() / pager.node.width()));
    column.place(pager.node, Align::Center);
}
