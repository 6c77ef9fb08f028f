/*
 * Sends the player's choices to the server and works out waits and missing stars from the values
 * it last gave. The chosen category and question are remembered here, because reloading and the
 * hint page need them later. Purchases that open a window go through buyOnce, which sends the
 * command only while that window is shown. Leaving a task is confirmed too, but costs no command
 * of its own beyond reloading the ladder.
 */
#include "features/DoctorsWay.h"

#include "features/WebPages.h"

void DoctorsWay::goWay()
{
    request(PageId::WayPage, command::getTasks(session));
}

void DoctorsWay::goTask(const WayCategory& category)
{
    taskID = category.id;
    taskName = category.name;
    goTask();
}

void DoctorsWay::goTask()
{
    request(PageId::TaskPage, command::getTask(session, taskID));
}

void DoctorsWay::goTaskQst(int categoryId, int question)
{
    // goTaskHelp builds the hint's address from this: category 3 and question 7 give
    // "/task_help/3_7.html".
    taskIDN = question;
    link.sendCommand(command::startTask(session, categoryId, question));
}

void DoctorsWay::answerQstTask(int answer)
{
    link.sendCommand(command::answerTask(session, answer));
}

void DoctorsWay::goTaskHelp()
{
    web.showWeb(shell.language.site + QString("/task_help/%1_%2.html").arg(taskID).arg(taskIDN),
                "Hint");
}

void DoctorsWay::goTaskOut()
{
    shell.windows.confirm("TaskExitWarning", "Exit", [this] { goWay(); });
}

void DoctorsWay::viewTaskQst(int categoryId, int question)
{
    shell.windows.confirm("ViewTaskQst", "View",
                          [=, this] { viewTaskQstGo(categoryId, question); });
}

void DoctorsWay::viewTaskQstGo(int categoryId, int question)
{
    buyOnce(command::getTaskQst(session, categoryId, question));
}

void DoctorsWay::taskAddStar(int categoryId, int question)
{
    shell.windows.confirm("AddTaskStar", "Add", [=, this] { taskAddStarGo(categoryId, question); });
}

void DoctorsWay::taskAddStarGo(int categoryId, int question)
{
    buyOnce(command::addTaskStar(session, categoryId, question));
}

void DoctorsWay::taskRemoveTime()
{
    link.sendCommand(command::removeTaskTime(session));
}

void DoctorsWay::taskOpenCat()
{
    link.sendCommand(command::addTaskStars(session));
}

int DoctorsWay::minutesToWait() const
{
    const Millis left(shell.clock.now().msecsTo(taskDate));
    // A wait of 61 seconds shows as 2 minutes, so 0 appears only once it is really over. A date in
    // the past gives a negative difference, which counts as no wait.
    return int(std::chrono::ceil<std::chrono::minutes>(std::max(left, 0ms)).count());
}

void DoctorsWay::setCategories(const std::vector<WayCategory>& categories)
{
    needStars.clear();
    for (const WayCategory& category : categories)
        needStars.push_back(category.starsNeeded);
}

int DoctorsWay::missingStars(const WayCategory& category) const
{
    // Computed in 64 bits so that the subtraction cannot overflow an int. With 40 needed, 25
    // earned and 5 granted, 10 are missing; a surplus becomes 0.
    const qint64 missing = qint64{category.starsNeeded} - allStars() - taskStars;
    return int(std::clamp<qint64>(missing, 0, std::numeric_limits<int>::max()));
}

std::optional<int> DoctorsWay::nextCategoryStars() const
{
    // Takes the first match in listed order and leaves granted stars out. For needs of 0, 10 and
    // 25 with 10 earned, the result is 25, as an equal need is already met.
    const auto next =
        std::ranges::find_if(needStars, [this](int need) { return need > allStars(); });
    return next == needStars.end() ? std::nullopt : std::optional(*next);
}

/// The button of a window that is fading out can still be tapped, and must not charge again.
void DoctorsWay::buyOnce(const CommandFrame& purchase)
{
    if (shell.windows.win.isShown())
        link.sendCommand(purchase);
    shell.windows.closeWin();
}
