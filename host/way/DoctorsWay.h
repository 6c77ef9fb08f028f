#pragma once

#include "host/players/Society.h"
#include "host/way/WayProgress.h"

namespace host {

/// The commands of the doctor's way. A right answer leads straight on; a question that is failed,
/// or left unanswered, brings a wait.
class DoctorsWay {
public:
    DoctorsWay(Ground& ground, const Bank& bank, Society& society)
        : ground(ground), bank(bank), society(society)
    {
    }

    void addCommands(Commands& commands);

private:
    void listCategories(Request& request, WayProgress& progress);
    void listTasks(Request& request, WayProgress& progress);
    void startTask(Request& request, WayProgress& progress);
    void answerTask(Request& request, WayProgress& progress);
    void skipWait(Request& request, WayProgress& progress);
    void openCategory(Request& request, WayProgress& progress);
    void viewTask(Request& request, WayProgress& progress);
    void buyStar(Request& request, WayProgress& progress);

    void ask(Request& request, const WayProgress::Attempt& attempt);
    void takeWrongAnswer(Request& request, WayProgress& progress, int answer);
    void failAttempt(PlayerId player, WayProgress& progress);

    /// Raises a question's stars, pays for them, and returns what was won as the app reads it.
    Value awardStars(PlayerId player, WayProgress& progress, Task task, int stars);

    /// Rewards the category if it is open now, and then returns its id; else 0.
    int rewardIfOpened(PlayerId player, const WayProgress& progress, int category);

    QString titleOf(int number) const;
    int secondsToWait(const WayProgress& progress) const;

    Ground& ground;
    const Bank& bank;
    Society& society;
};

} // namespace host
