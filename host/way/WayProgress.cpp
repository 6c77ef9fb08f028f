/*
 * Holds one player's stars, wait and open attempt, and works out which categories the stars open.
 * Whether a category is open is not stored but computed, from the player's total against a
 * threshold that grows with the category's place in the bank. The constructor reads both tables;
 * after that all work is in memory until save writes it back.
 */
#include "host/way/WayProgress.h"

namespace host {

// Keeps the index in Task::in within every theme; a smaller minimum would not compile.
static_assert(Task::perCategory <= Bank::smallestTheme);

// Each category is a little further from the last: 0, 9, 21, 36, 54 and so on.
constexpr int firstStep = 9;
constexpr int stepGrowth = 3;

const Question* Task::in(const Bank& bank) const
{
    const Theme* theme = bank.find(category);
    return theme && number >= 1 && number <= perCategory ? &theme->questions[number - 1] : nullptr;
}

WayProgress::WayProgress(Database& db, const Bank& bank, PlayerId player)
    : db(db), bank(bank), player(player)
{
    const auto taskOf = [](const Row& row) {
        return Task{row.integer("category"), row.integer("number")};
    };
    for (const Row& row : db.rows("SELECT * FROM way_stars WHERE player = ?", player))
        earned[taskOf(row)] = row.integer("stars");
    const std::optional<Row> state = db.row("SELECT * FROM way_states WHERE player = ?", player);
    // A player without a row keeps the defaults: no extra stars, no wait and no attempt.
    if (!state)
        return;
    extraStars = state->integer("extra_stars");
    waitUntil = state->time("wait_until");
    // Category 0 is what save writes when no attempt is open.
    if (state->flag("category"))
        attempt = {taskOf(*state), questionFromJson(state->text("question")), state->text("tried")};
}

void WayProgress::save() const
{
    const Attempt open = attempt.value_or(Attempt{});
    db.run("REPLACE INTO way_states VALUES (?, ?, ?, ?, ?, ?, ?)", player, extraStars, waitUntil,
           open.task.category, open.task.number, toJson({open.question}), open.tried);
    for (const auto& [task, stars] : earned)
        db.run("REPLACE INTO way_stars VALUES (?, ?, ?, ?)", player, task.category, task.number,
               stars);
}

Value WayProgress::starsRecord() const
{
    // Positions stand for ids, so a gap in the ids still gets its row of zeros. The bank's last
    // theme must have the highest id.
    const int lastCategory = bank.themes().isEmpty() ? 0 : bank.themes().last().id;
    Values categories;
    for (int category = 1; category <= lastCategory; ++category) {
        Values questions;
        for (int number = 1; number <= Task::perCategory; ++number)
            questions.emplace_back(stars({category, number}));
        categories.push_back(join("/", questions));
    }
    return join("!", categories);
}

int WayProgress::starsNeeded(int category) const
{
    // Counts themes instead of using the id, so a gap in the ids does not raise the threshold.
    const auto before = static_cast<int>(std::ranges::count_if(
        bank.themes(), [category](const Theme& theme) { return theme.id < category; }));
    // The fourth category has three before it: 9 * 3 + 3 * 3 * 2 / 2 = 36.
    return firstStep * before + stepGrowth * before * (before - 1) / 2;
}

int WayProgress::starsMissing(int category) const
{
    // Stars from all categories count together with the bought ones, and a surplus gives 0, not a
    // negative number.
    int total = extraStars;
    for (const auto& [task, stars] : earned)
        total += stars;
    return std::max(0, starsNeeded(category) - total);
}

int WayProgress::firstLockedCategory() const
{
    for (const Theme& theme : bank.themes()) {
        if (!isOpen(theme.id))
            return theme.id;
    }
    return 0;
}

} // namespace host
