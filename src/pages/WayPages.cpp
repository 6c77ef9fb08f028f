/*
 * Draws the two levels of a quiz in which stars open the way: the categories, and the questions of
 * one category. Both use addStarBar, which turns a StarBar into a progress bar with a count,
 * clickable if it has an action. What is open follows from the stars that DoctorsWay reports, and
 * clicks go back to its methods. Those handlers refer to it without owning it, so it must outlive
 * the page.
 */
#include "pages/WayPages.h"

#include "features/DoctorsWay.h"
#include "pages/Page.h"
#include "shell/Formatting.h"

namespace {

constexpr Rgb OPEN_COLOR = 0x00D000;
constexpr Rgb LOCKED_COLOR = 0xAFAFAF;
constexpr Rgb PERFECT_COLOR = 0xD99900;
constexpr int starsOfCategory = DoctorsWay::questionsInCategory * DoctorsWay::starsOfQuestion;
constexpr int starsOfCategoryInEnglish = 15;

struct StarBar {
    QString text;
    int stars = 0;
    int full = 0;      ///< The stars that fill the bar.
    int shownFull = 0; ///< Those that its label counts up to.
    Rgb color = LOCKED_COLOR;
    Action action; ///< A bar without one is faded.
};

RoundLine& addStarBar(Page& page, qreal width, const StarBar& look)
{
    // The cast matters: in whole numbers 6 / 30 would be 0, not 0.2.
    RoundLine& bar = page.addProgress(look.text, double(look.stars) / look.full, look.color, width,
                                      Font::Big, RoundLine::Roomy);
    Node& count =
        Surface(page.ui, bar).addWithIcon(Markup(look.stars) + "/" + look.shownFull, "StarImg");
    count.setPos(width - count.width() - page.PADDING / 2,
                 std::round((bar.height() - count.height()) / 2));
    // Keeps the title clear of the count: at width 300 with a padding of 20, a count 60 wide
    // starts at 230, and 70 is reserved.
    bar.reserveRight(width - count.x());
    if (look.action)
        bar.onClick(look.action);
    else
        bar.setAlpha(0.5);
    return bar;
}

QString categoryPicture(const WayCategory& category, bool isOpen)
{
    // A locked category asks for "timg0" whatever its id; a name with no embedded picture falls
    // back to "timgAny".
    const QString name = "timg" + QString::number(isOpen ? category.id : 0);
    return isEmbeddedPicture(name) ? name : "timgAny";
}

/// English counts up to a lower mark, for as long as the stars do not exceed it.
int starsToCountUpTo(const Page& page, int stars)
{
    // Only the label is affected: with 6 stars it reads "6/15", while the bar still fills against
    // starsOfCategory.
    const bool isEnglish = page.shell.language.appLang() == "en";
    return isEnglish && stars <= starsOfCategoryInEnglish ? starsOfCategoryInEnglish
                                                          : starsOfCategory;
}

StarBar categoryBar(const Page& page, DoctorsWay& way, const WayCategory& category, bool isOpen)
{
    constexpr qsizetype longestName = 16;
    const int stars = way.taskData.ofCategory(category.id);
    // The action holds a copy of the category, since the list it came from ends with buildWayPage.
    return {.text = cut(category.name, longestName),
            .stars = stars,
            .full = starsOfCategory,
            .shownFull = starsToCountUpTo(page, stars),
            .color = isOpen ? OPEN_COLOR : LOCKED_COLOR,
            .action = isOpen ? Action([&way, category] { way.goTask(category); }) : Action()};
}

void addCategory(Page& page, DoctorsWay& way, const WayCategory& category)
{
    const int missing = way.missingStars(category);
    const bool isOpen = missing == 0;
    RoundLine& bar =
        addStarBar(page, page.width - 6 * page.PADDING, categoryBar(page, way, category, isOpen));
    page.row({&page.addIcon(categoryPicture(category, isOpen), bar.height()), &bar}, Align::Left,
             page.PADDING);
    if (isOpen)
        return;
    Label& note = page.addLabel(page.ln("NeedStarsTo").replaced("XXX", missing),
                                {.font = Font::Small, .width = bar.width()});
    // The note is placed by hand, so this has to follow the row that fixes the bar's position, and
    // the page must then be told to go on below the note.
    note.setPos(bar.x(), bar.bottom());
    page.continueBelow(note.bottom());
}

void addNextCategoryLine(Page& page, const DoctorsWay& way)
{
    if (const auto needed = way.nextCategoryStars())
        page.place(page.addWithIcon(
            page.ln.labelled("NextCat", Markup(way.allStars()) + "/" + *needed), "StarImg"));
}

void addWait(Page& page, DoctorsWay& way, int minutes)
{
    page.paragraph(page.ln.labelled("WayWrongTxt", Markup(minutes) + " " + page.ln("min")));
    page.place(page.addButton("RemoveWayTime", [&way] { way.taskRemoveTime(); }), Align::Center);
}

Action questionAction(DoctorsWay& way, int number, int stars, bool mayStart)
{
    // No stars and no leave to start gives an empty action, hence a faded bar. A question that
    // already has stars keeps its action even during a wait, and which one depends on whether it
    // has them all.
    if (stars == 0 && !mayStart)
        return {};
    const auto handler = stars == 0                             ? &DoctorsWay::goTaskQst
                         : stars == DoctorsWay::starsOfQuestion ? &DoctorsWay::viewTaskQst
                                                                : &DoctorsWay::taskAddStar;
    return std::bind_front(handler, &way, way.taskID, number);
}

/// A question may start once the one before it has a star.
void addQuestions(Page& page, DoctorsWay& way, bool isWaiting)
{
    constexpr int full = DoctorsWay::starsOfQuestion;
    // Stands for a full question before the first, so that the first can start. With stars 2, 0, 0
    // the second may start because 2 > 0, and the third may not.
    int starsBefore = full;
    for (const auto& [number, title] : TaskQstList::parse(page.data).questions) {
        const int stars = way.taskData.ofQuestion(way.taskID, number);
        const bool mayStart = std::exchange(starsBefore, stars) > 0 && !isWaiting;
        const Rgb color = stars == full ? PERFECT_COLOR : mayStart ? OPEN_COLOR : LOCKED_COLOR;
        page.place(addStarBar(
            page, page.innerWidth(),
            {title, stars, full, full, color, questionAction(way, number, stars, mayStart)}));
    }
}

} // namespace

void buildWayPage(Page& page, DoctorsWay& way)
{
    page.setTitle("DWay");
    const std::vector<WayCategory> categories = WayCategoryList::parse(page.data).categories;
    way.setCategories(categories);
    if (categories.empty())
        page.empty();
    for (const WayCategory& category : categories)
        addCategory(page, way, category);
    // A number of missing stars other than 0 counts as true, so one locked category is enough for
    // the button.
    if (std::ranges::any_of(categories, std::bind_front(&DoctorsWay::missingStars, &way)))
        page.place(page.addButton("OpenCatTxt", [&way] { way.taskOpenCat(); }), Align::Center);
}

void buildTaskPage(Page& page, DoctorsWay& way)
{
    page.setTitle(way.taskName);
    addNextCategoryLine(page, way);
    // Read once, so that the notice and the questions agree on whether there is a wait.
    const int minutes = way.minutesToWait();
    if (minutes > 0)
        addWait(page, way, minutes);
    addQuestions(page, way, minutes > 0);
}
