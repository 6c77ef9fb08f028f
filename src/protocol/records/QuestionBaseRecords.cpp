/*
 * Turns the question base's texts into records: themes, question lists, single questions and
 * comments. The lists go through `parseList`, which skips empty entries and stops at its entry
 * limit, while a single question is read by field position.
 */
#include "protocol/records/QuestionBaseRecords.h"

#include "protocol/records/Parsing.h"

QstBaseThmList QstBaseThmList::parse(const QString& text)
{
    return {parseList(text, {"*", "/"}, [](const Fields& fields) {
        return QstBaseTheme{fields.integer(0), fields.text(1)};
    })};
}

QstBaseQstList QstBaseQstList::parse(const QString& text)
{
    return {parseList(text, {"*", "!"}, [](const Fields& fields) {
        return QstBaseEntry{fields.text(0), fields.text(1), fields.text(2)};
    })};
}

QstBaseQstRecord QstBaseQstRecord::parse(const QString& text)
{
    // Field 2 is not read, so the question's content starts at field 3.
    const Fields fields(text, "*");
    return {.author = fields.text(0),
            .id = fields.text(1),
            .content = {.question = fields.text(3),
                        .rightAnswer = fields.text(4),
                        .wrongAnswers = {fields.text(5), fields.text(6), fields.text(7)}},
            .isFromGame = fields.number(8) > 0};
}

// A leading "*" makes the whole list empty, even if further entries follow it.
QstBaseCommentList QstBaseCommentList::parse(const QString& text)
{
    // An empty first comment says that there are none.
    if (text.startsWith(u'*'))
        return {};
    return {parseList(text, {"*", "!"}, [](const Fields& fields) {
        return QstBaseComment{fields.text(0), fields.text(1)};
    })};
}
