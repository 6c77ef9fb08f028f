#pragma once

#include "features/Feature.h"
#include "protocol/records/WayRecords.h"

class WebPages;

/// The single-player ladder of categories and stars. The server keeps the game and charges the
/// coins; this class holds what it last said.
class DoctorsWay final : public Feature {
public:
    static constexpr int questionsInCategory = 10;
    static constexpr int starsOfQuestion = 3;
    /// The answer that stands for a countdown that ran out.
    static constexpr int timeOutAnswer = 100;

    DoctorsWay(const FeatureContext& context, WebPages& web) : Feature(context), web(web) {}

    void goWay();
    void goTask(const WayCategory& category);
    /// Reloads the category opened last.
    void goTask();
    /// Opens no page: the server's question does.
    void goTaskQst(int categoryId, int question);
    void answerQstTask(int answer = timeOutAnswer);
    void goTaskHelp();
    void goTaskOut();

    // For coins.
    void viewTaskQst(int categoryId, int question);
    void viewTaskQstGo(int categoryId, int question);
    void taskAddStar(int categoryId, int question);
    void taskAddStarGo(int categoryId, int question);
    void taskRemoveTime();
    void taskOpenCat();

    /// No question may start for that long.
    void setWait(int seconds) { taskDate = shell.clock.now().addSecs(seconds); }
    /// Rounded up; 0 when there is no wait.
    int minutesToWait() const;
    void setCategories(const std::vector<WayCategory>& categories);
    int allStars() const { return taskData.total(); }
    /// The stars, earned or granted, that the category lacks; 0 when it is open.
    int missingStars(const WayCategory& category) const;
    /// What the first category needs that the earned stars alone do not open.
    std::optional<int> nextCategoryStars() const;

    int taskID = 0;
    QString taskName;
    int taskIDN = 0; ///< The question started last.
    TaskStarsList taskData;
    int taskStars = 0; ///< Granted on top of those earned.

private:
    void buyOnce(const CommandFrame& purchase);

    WebPages& web;
    QDateTime taskDate;
    std::vector<int> needStars; ///< Of the categories listed last, in their order.
};
