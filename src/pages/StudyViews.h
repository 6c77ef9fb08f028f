#pragma once

#include "pages/Page.h"
#include "protocol/records/QstPartList.h"
#include "store/BankRows.h"

// The pieces that the doctor's way, the accreditation and the older tests share.

constexpr Rgb RIGHT_TEXT_COLOR = 0x009900;
constexpr Rgb WRONG_TEXT_COLOR = 0x990000;
/// Where the game host keeps the pictures of test questions.
constexpr auto testPictures = "/questions_t/";

struct PartsLook {
    QString pictureFolder = testPictures;
    Font font = Font::Big;
    Align align = Align::Center;
    Markup lead; ///< Stands before every text part.
};

/// The paragraphs and pictures of a question, one under the other.
void addParts(Column& column, const QstPartList& text, const PartsLook& look = {});
/// The pale band that texts are read on.
void addSheet(Column& column, const Action& fill);
/// The text of `key`, a colon and an answer of the bank.
void addAnswerLine(Column& column, const char* key, const QString& answer, Rgb color);
/// A task's statement as section 0, under its button.
void addStatement(Page& page, bool open, const Column::Filler& fill);
/// A question of a task, as a button that opens its answer in the section of that number.
void addSubQuestion(Page& page, int number, const SubQuestion& subQuestion);
/// Back at the left and Next at the right, on one line.
void addBackAndNext(Column& column, Action back, Action next);
/// Says, and logs, that the page was opened before the `thing` that it shows was chosen.
void addNothingChosen(Page& page, const QString& thing);

/// How many blocks of `size` it takes to hold `count` items.
constexpr int blocksFor(int count, int size)
{
    return (count + size - 1) / size;
}
