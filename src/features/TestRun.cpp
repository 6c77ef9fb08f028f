/*
 * Judges a run of questions: start() clears it, ask() opens a question and answerTestQst() takes
 * picks until that question closes. testsAns shrinks with each right pick, while offered keeps the
 * shown order for finding positions. Closing raises testsQst, so in a run of 30 it reaches 31
 * after the last question and isOver() turns true.
 */
#include "features/TestRun.h"

#include "features/Question.h"
#include "platform/Random.h"
#include "shell/Shell.h"

void TestRun::start(int questions)
{
    examMaxQst = questions;
    resetCounters();
    errorAnswers.clear();
}

void TestRun::resetCounters()
{
    testsQst = 1;
    testsOkAns = 0;
}

QStringList TestRun::ask(const RunQuestion& asked, Action onTimeOut)
{
    examAnswered = false;
    questionText = asked.text;
    testsAns = asked.rightAnswers;
    offered = asked.rightAnswers + asked.wrongAnswers;
    randomSort(offered);
    question.ansTmr.start(std::move(onTimeOut));
    return offered;
}

void TestRun::answerTestQst(const Pick& pick)
{
    // A pick or a time-out that comes after the question has closed changes nothing.
    if (examAnswered)
        return;
    if (pick && testsAns.contains(*pick))
        takeRight(*pick);
    else
        takeWrong(pick);
}

void TestRun::goShowErrors()
{
    shell.pageSwitch.hideContent(PageId::ShowErrorsPage);
}

void TestRun::randomSort(QStringList& answers)
{
    shell.platform.random.shuffle(answers);
}

void TestRun::takeRight(const QString& pick)
{
    for (const int position : positionsOf(pick))
        question.markAnswer(position, COLOR5);
    shell.sounds.playSound(Sound::Snd6);
    testsAns.removeOne(pick);
    // With two right answers the first pick ends here: the countdown goes on and nothing is
    // counted yet.
    if (!testsAns.isEmpty())
        return;
    closeQuestion();
    ++testsOkAns;
    question.showNextBt();
}

void TestRun::takeWrong(const Pick& pick)
{
    closeQuestion();
    shell.sounds.playSound(Sound::Snd10);
    // Right answers already picked have left testsAns, so they are not marked again.
    for (const QString& right : testsAns)
        for (const int position : positionsOf(right))
            question.showOkAns(position);
    // Running out of time counts as an answered question but leaves no entry in errorAnswers.
    if (!pick)
        return;
    for (const int position : positionsOf(*pick))
        question.markAnswer(position, COLOR6);
    errorAnswers.push_back({questionText, *pick, testsAns.value(0)});
}

void TestRun::closeQuestion()
{
    examAnswered = true;
    question.ansTmr.stop();
    question.dimAnswers();
    ++testsQst;
}

std::vector<int> TestRun::positionsOf(const QString& answer) const
{
    std::vector<int> positions;
    for (int position = 0; position < offered.size(); ++position)
        if (offered[position] == answer)
            positions.push_back(position);
    return positions;
}
