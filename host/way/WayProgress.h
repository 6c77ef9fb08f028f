#pragma once

#include "host/bank/Bank.h"
#include "host/core/Connection.h"
#include "host/core/Database.h"

namespace host {

/// A question of the doctor's way: the categories are the bank's themes, and their questions the
/// first ten of each, numbered from 1.
struct Task {
    static constexpr int perCategory = 10;
    static constexpr int mostStars = 3;

    /// Null when there is no such question.
    const Question* in(const Bank& bank) const;

    bool operator==(const Task&) const = default;
    bool operator<(const Task& other) const
    {
        return std::tie(category, number) < std::tie(other.category, other.number);
    }

    int category = 0;
    int number = 0;
};

/// One player's place on the doctor's way.
class WayProgress {
public:
    /// A question that has been started and not yet ended.
    struct Attempt {
        int starsLeft() const { return Task::mostStars - static_cast<int>(tried.size()); }

        Task task;
        Question question;

        /// The wrong answers given so far, a digit each.
        QString tried;
    };

    WayProgress(Database& db, const Bank& bank, PlayerId player);
    void save() const;

    int stars(Task task) const { return earned.contains(task) ? earned.at(task) : 0; }
    void setStars(Task task, int stars) { earned[task] = stars; }

    /// The stars of every question, as the app reads them.
    Value starsRecord() const;

    int starsNeeded(int category) const;
    int starsMissing(int category) const;
    bool isOpen(int category) const { return bank.find(category) && starsMissing(category) == 0; }

    /// 0 when all are open.
    int firstLockedCategory() const;

    int extraStars = 0;
    Millis waitUntil{};
    std::optional<Attempt> attempt;

private:
    Database& db;
    const Bank& bank;
    PlayerId player;
    std::map<Task, int> earned;
};

} // namespace host
