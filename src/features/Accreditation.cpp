/*
 * Opens the accreditation pages and draws random questions for them. The chosen theme, block or
 * item is stored before the page switch, so that a page can rely on it from the start. The draw
 * methods read the same fields and reshape a question from the bank for the test run.
 */
#include "features/Accreditation.h"

#include "shell/Shell.h"

namespace {

std::optional<RunQuestion> forRun(const std::optional<TestQuestion>& drawn)
{
    if (!drawn)
        return std::nullopt;
    // Splits off the first answer: A, B, C become the lists A and B, C. The order of answers in
    // the bank therefore matters.
    return RunQuestion{drawn->text, drawn->answers.mid(0, 1), drawn->answers.mid(1)};
}

} // namespace

Accreditation::Accreditation(Shell& shell, AccreditationStore& bank, TestRun& run)
    : bank(bank), run(run), shell(shell)
{
}

void Accreditation::goAcrTestsExamThm(const Theme& theme, int questions)
{
    run.start(questions);
    openTheme(PageId::AcrTestsExamThmPage, theme);
}

void Accreditation::goAcrTestsTrainExam(const Theme& theme, int questions, int block)
{
    run.start(questions);
    // Has to be set before `openTheme`, which already switches the page.
    acrPg = block;
    openTheme(PageId::AcrTestsTrainExamPage, theme);
}

std::optional<RunQuestion> Accreditation::drawForExam()
{
    // Needs a theme, which `openTheme` stores.
    return forRun(bank.AcrTeGetRandomQst(acrThm.value().id));
}

std::optional<RunQuestion> Accreditation::drawForTraining()
{
    // Draws within the block in `acrPg`, whereas the exam draws from the theme without that limit.
    return forRun(bank.AcrTeGetRandomQstLim(acrThm.value().id, acrPg, questionsInBlock));
}

void Accreditation::open(PageId page)
{
    shell.pageSwitch.hideContent(page);
}

void Accreditation::openTheme(PageId page, const Theme& theme)
{
    acrThm = theme;
    open(page);
}

void Accreditation::openBlock(PageId page, int block)
{
    acrPg = block;
    open(page);
}

void Accreditation::openItem(PageId page, int id)
{
    acrID = id;
    open(page);
}
