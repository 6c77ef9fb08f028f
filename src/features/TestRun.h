#pragma once

#include "platform/Callbacks.h"

#include <QStringList>

#include <optional>
#include <vector>

class Question;
class Shell;

/// A question as an exam asks it. Its texts are as the bank stores them.
struct RunQuestion {
    QString text;
    QStringList rightAnswers; ///< One or two; all of them must be picked.
    QStringList wrongAnswers;
};

struct ErrorAnswerEntry {
    QString question;
    QString picked;
    QString right;
};

/// One exam or training run on the device: its counters, its judging and its wrong picks.
class TestRun {
public:
    /// The stored text of an answer; none when the time ran out.
    using Pick = std::optional<QString>;

    TestRun(Shell& shell, Question& question) : shell(shell), question(question) {}
    Q_DISABLE_COPY_MOVE(TestRun)

    void start(int questions);
    void resetCounters();
    /// Starts the countdown of `asked` and returns its answers in the order to show them.
    QStringList ask(const RunQuestion& asked, Action onTimeOut);
    void answerTestQst(const Pick& pick = {});
    void goShowErrors();

    bool isOver() const { return testsQst > examMaxQst; }
    int answered() const { return testsQst - 1; }
    /// Of the questions answered, of which there must be one; halves are rounded up.
    int percentRight() const { return (200 * testsOkAns + answered()) / (2 * answered()); }
    bool reaches(int percent) const { return 100 * testsOkAns >= percent * answered(); }

    int examMaxQst = 30;
    int testsQst = 1; ///< The number of the question being asked.
    int testsOkAns = 0;
    std::vector<ErrorAnswerEntry> errorAnswers;

private:
    void randomSort(QStringList& answers);
    void takeRight(const QString& pick);
    void takeWrong(const Pick& pick);
    void closeQuestion();
    std::vector<int> positionsOf(const QString& answer) const;

    Shell& shell;
    Question& question;
    QString questionText;
    QStringList offered;
    QStringList testsAns; ///< The right answers that have not been picked yet.
    bool examAnswered = false;
};
