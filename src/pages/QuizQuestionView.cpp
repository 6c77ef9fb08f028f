/*
 * Lays out a quiz question on a pale band, with its picture above the text if it has one, and the
 * answers as numbered buttons.
 */
#include "pages/QuizQuestionView.h"

#include "pages/QuestionScreen.h"
#include "protocol/records/DuelRecords.h"

namespace {

constexpr qreal pictureAspect = 223.0 / 405;

} // namespace

void addQuestionBlock(Page& page, const QuizQuestion& question, qreal inset)
{
    page.band(WHITE, 0.5, [&] {
        // The page's margin is taken off the inset: with an inset of 30 and a margin of 10, the
        // block moves in by another 20 on either side.
        Column block = page.inner(inset - page.margin, inset - page.margin);
        page.continueBelow(page.y + pictureAspect * page.innerWidth());
        if (!question.picture.isEmpty()) {
            const Node& picture = block.place(block.addPicture(
                "/qs_img/" + question.picture, block.width, pictureAspect * block.width));
            block.y = std::round(picture.bottom());
        }
        block.paragraph(Markup::html(question.text),
                        {.name = "ans_txt", .font = Font::Big, .align = Align::Center});
        page.continueBelow(block.bottom());
    });
}

void addAnswers(Page& page, const std::array<QString, 4>& answers,
                const std::function<void(int)>& onTap)
{
    for (int number = 1; number <= std::ssize(answers); ++number)
        addAnswer(page, number, Markup::html(answers[number - 1]), std::bind_front(onTap, number));
}
