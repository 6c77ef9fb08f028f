/*
 * Supplies building blocks for study pages: question parts, sheets, answer lines and sections that
 * open under a button. A section belongs to the toggle of the same number, so numbers must not
 * repeat within a page.
 */
#include "pages/StudyViews.h"

void addParts(Column& column, const QstPartList& text, const PartsLook& look)
{
    constexpr qreal pictureShape = 0.6;
    const qreal width = column.innerWidth();
    for (const QstPart& part : text.parts) {
        // A picture part's text is a file name without its ending: with the default look, "12" is
        // loaded from "/questions_t/12.jpg". At an inner width of 400 it is 240 high.
        if (part.isPicture)
            column.place(column.addPicture(look.pictureFolder + part.text + ".jpg", width,
                                           pictureShape * width));
        else
            column.paragraph(look.lead + Markup::html(part.text),
                             {.font = look.font, .align = look.align});
    }
}

void addSheet(Column& column, const Action& fill)
{
    column.band(WHITE, 0.5, fill);
}

void addAnswerLine(Column& column, const char* key, const QString& answer, Rgb color)
{
    column.paragraph(column.ln.labelled(key, Markup::html(answer)), {.color = color});
}

void addStatement(Page& page, bool open, const Column::Filler& fill)
{
    // Number 0 is taken by the statement, so sub-questions on the same page have to be numbered
    // from 1.
    page.toggle(page.ln("TaskText") + ":", 0, {.font = Font::Normal});
    page.section(0, open, fill);
}

void addSubQuestion(Page& page, int number, const SubQuestion& subQuestion)
{
    page.toggle(Markup::html(subQuestion.question), number, {.font = Font::Normal, .wraps = true});
    page.section(number, false, [&](Column& section) {
        addSheet(section, [&] {
            section.paragraph(Markup::html(subQuestion.answer), {.align = Align::Justify});
        });
    });
}

void addNothingChosen(Page& page, const QString& thing)
{
    const int number = int(page.shell.pageSwitch.curPage);
    // With page 12 and the thing "task", the log reads "page 12 opened with no task chosen".
    page.shell.logs.traceE(QString("page %1 opened with no %2 chosen").arg(number).arg(thing));
    page.empty();
}

void addBackAndNext(Column& column, Action back, Action next)
{
    column.row(
        {&column.addButton("Back", std::move(back)), &column.addButton("Next", std::move(next))},
        Align::Justify);
}
