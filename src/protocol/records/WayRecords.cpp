/*
 * Reads the categories, questions and answer verdicts of the way, and counts the stars earned.
 * `TaskStarsList` keeps stars by position, so its parser keeps empty pieces and its lookups turn
 * numbers counted from 1 into indexes. The verdict on a right answer carries a fresh star list.
 */
#include "protocol/records/WayRecords.h"

#include "protocol/records/Parsing.h"

#include <numeric>

namespace {

constexpr int maxStars = 3;
constexpr qsizetype maxQuestionsPerCategory = 100;
constexpr qsizetype maxAnswers = 9;

// Each piece stands for one question, and its number is forced into 0 to 3, so "7" counts as 3.
std::vector<int> categoryStars(const QString& text)
{
    return parseEach(Fields(text, "/", maxQuestionsPerCategory), [](const QString& stars) {
        return std::clamp(toInteger(stars), 0, maxStars);
    });
}

// A number out of range gives a default value: 0 for stars, an empty list for a category. That
// lets lookups nest without checks of their own.
template <class Value>
Value numbered(const std::vector<Value>& values, int number)
{
    return number >= 1 && number <= std::ssize(values) ? values[number - 1] : Value();
}

int sum(const std::vector<int>& stars)
{
    // Without a start value the sum begins at 0, which is also the result for an empty category.
    return std::reduce(stars.begin(), stars.end());
}

} // namespace

WayCategoryList WayCategoryList::parse(const QString& text)
{
    return {parseList(text, {"!", "/"}, [](const Fields& fields) {
        return WayCategory{fields.integer(0), fields.text(1), fields.integer(2)};
    })};
}

TaskStarsList TaskStarsList::parse(const QString& text)
{
    return {parseEach(Fields(text, "!", maxListEntries), categoryStars)};
}

int TaskStarsList::ofQuestion(int categoryId, int question) const
{
    // For "3/1!2", category 1 and question 2 give 1; category 3 gives an empty list and so 0.
    return numbered(numbered(categories, categoryId), question);
}

int TaskStarsList::ofCategory(int categoryId) const
{
    return sum(numbered(categories, categoryId));
}

int TaskStarsList::total() const
{
    // Sums each category, then adds the sums: "3/1!2" gives 4 + 2 = 6.
    return std::transform_reduce(categories.begin(), categories.end(), 0, std::plus(), sum);
}

TaskQstList TaskQstList::parse(const QString& text)
{
    return {parseList(text, {"!", "/", maxQuestionsPerCategory}, [](const Fields& fields) {
        return TaskQstTitle{fields.integer(0), fields.text(1)};
    })};
}

TaskQstRecord TaskQstRecord::parse(const QString& text)
{
    const Fields fields(text, "!");
    // The answers are fields 4 to 12. Field 3 is not read, and a shorter record simply gives fewer
    // answers.
    return {.title = fields.text(0),
            .question = QstPartList::parse(fields.text(1)),
            .attemptsLeft = fields.integer(2),
            .answers = fields.all().mid(4, maxAnswers)};
}

TaskQstTextRecord TaskQstTextRecord::parse(const QString& text)
{
    const Fields fields(text, "!");
    return {fields.text(0), fields.text(1)};
}

TaskRightAnswerRecord TaskRightAnswerRecord::parse(const ReplyFrame& reply)
{
    const Fields& fields = reply.fields;
    // Field 4 packs three gains: "20/5/3" means 20 points, 5 coins and reward 3.
    const Fields gains = fields.split(4, "/");
    return {.chosenAnswer = fields.integer(2),
            .points = gains.text(0),
            .coins = gains.integer(1),
            .rewardId = gains.integer(2),
            .stars = TaskStarsList::parse(fields.text(5)),
            .waitSeconds = fields.integer(6)};
}

TaskWrongAnswerRecord TaskWrongAnswerRecord::parse(const ReplyFrame& reply)
{
    const Fields& fields = reply.fields;
    return {fields.integer(2), fields.optionalInteger(3), fields.integer(4)};
}
