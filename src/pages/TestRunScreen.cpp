/*
 * Builds the pages of a test run: a question, the result, or the list of wrong answers. RunKind
 * supplies the time limit, the pass mark, the source of questions and the actions behind the
 * buttons, so the same code serves different runs. One build draws at most one question, and the
 * buttons lead on from there.
 */
#include "pages/TestRunScreen.h"

#include "pages/QuestionScreen.h"
#include "pages/ShareBar.h"
#include "pages/StudyViews.h"

namespace {

void addQuestion(Page& page, TestRun& run, const RunKind& kind, const RunQuestion& question)
{
    const Button& countdown = addCountdown(page, kind.secondsPerQuestion);
    addQuestionNumber(page, countdown,
                      page.ln.labelled("Qst", Markup(run.testsQst) + "/" + run.examMaxQst));
    addSheet(page, [&] { addParts(page, QstPartList::parse(question.text)); });
    int position = 0;
    // The run is asked once, and its answers are shown in the order it returns them. The position
    // only names the buttons, from "ans_0" on; the handler gets the answer's original text, not
    // its number or its HTML form.
    for (const QString& answer : run.ask(question, kind.timeOut))
        addAnswer(page, position++, Markup::html(answer), std::bind_front(kind.answer, answer));
    addNextOverlay(page, kind.next);
}

/// A question that cannot be shown is not counted, and the run may go on with another.
void addMissingQuestion(Page& page, const RunKind& kind)
{
    page.empty();
    page.place(page.addButton("Next", kind.next), Align::Center);
}

void addResult(Page& page, TestRun& run, const RunKind& kind)
{
    const bool passed = run.reaches(kind.passPercent);
    const int right = run.testsOkAns;
    // Whatever was answered and is not right counts as wrong: 20 answered with 15 right leaves 5,
    // and the bar below splits three to one.
    const int wrong = run.answered() - right;
    page.label(passed ? kind.passedKey : kind.failedKey,
               {.name = "verdict",
                .font = Font::Big,
                .align = Align::Center,
                .color = passed ? RIGHT_TEXT_COLOR : TXT_COLOR});
    page.label(page.ln.labelled("RightAnswers", Markup(right) + " (" + run.percentRight() + "%)"),
               {.font = Font::Big, .align = Align::Center});
    // A count of 0 gets no segment, so a run without mistakes shows a single green strip.
    addShareBar(page, {{double(right), true, right, page.ln("Correctly")},
                       {double(wrong), false, wrong, page.ln("Wrong")}});
    page.button("WorkOnErrors", [&run] { run.goShowErrors(); });
    page.button("Back", kind.back);
}

} // namespace

void addTestRun(Page& page, TestRun& run, const RunKind& kind)
{
    // Tested before the draw, so a finished run takes no further question.
    if (run.isOver())
        addResult(page, run, kind);
    else if (const auto question = kind.draw())
        addQuestion(page, run, kind, *question);
    else
        addMissingQuestion(page, kind);
}

void buildShowErrorsPage(Page& page, const TestRun& run)
{
    page.setTitle("WorkOnErrors");
    // Each mistake gets a sheet of its own; with none, the page holds just its title.
    for (const ErrorAnswerEntry& error : run.errorAnswers)
        addSheet(page, [&] {
            page.paragraph(Markup::html(error.question), {.align = Align::Center});
            addAnswerLine(page, "YourAns", error.picked, WRONG_TEXT_COLOR);
            addAnswerLine(page, "CorrectAns", error.right, RIGHT_TEXT_COLOR);
        });
}
