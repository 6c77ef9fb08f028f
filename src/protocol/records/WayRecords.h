#pragma once

#include "protocol/ReplyFrame.h"
#include "protocol/records/QstPartList.h"

#include <optional>
#include <vector>

struct WayCategory {
    int id = 0;
    QString name;
    int starsNeeded = 0;
};

struct WayCategoryList {
    std::vector<WayCategory> categories;

    static WayCategoryList parse(const QString& text);
};

/// The stars earned, 0 to 3 for each question. Categories and questions count from 1; one that the
/// list lacks has no stars.
struct TaskStarsList {
    std::vector<std::vector<int>> categories;

    static TaskStarsList parse(const QString& text);

    int ofQuestion(int categoryId, int question) const;
    int ofCategory(int categoryId) const;
    int total() const;
};

struct TaskQstTitle {
    int number = 0;
    QString title;
};

struct TaskQstList {
    std::vector<TaskQstTitle> questions;

    static TaskQstList parse(const QString& text);
};

struct TaskQstRecord {
    QString title;
    QstPartList question;
    int attemptsLeft = 0;
    /// At most nine.
    QStringList answers;

    static TaskQstRecord parse(const QString& text);
};

/// A solved question that the player pays to see again.
struct TaskQstTextRecord {
    QString question;
    QString answer;

    static TaskQstTextRecord parse(const QString& text);
};

struct TaskRightAnswerRecord {
    int chosenAnswer = 0;
    QString points;
    int coins = 0;
    /// The reward for a newly opened category; 0 for none.
    int rewardId = 0;
    TaskStarsList stars;
    int waitSeconds = 0;

    static TaskRightAnswerRecord parse(const ReplyFrame& reply);
};

struct TaskWrongAnswerRecord {
    int chosenAnswer = 0;
    std::optional<int> attemptsLeft;
    int waitSeconds = 0;

    static TaskWrongAnswerRecord parse(const ReplyFrame& reply);
};
