/*
 * Shuffles questions, picks wrong answers, and turns questions into page fields and JSON. The
 * number of the right answer counts from 1 while the list counts from 0, so moving an answer must
 * also change that number. The two JSON functions share their key names and must change together.
 */
#include "host/bank/Question.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace host {

Question Question::shuffled(Dice& dice) const
{
    Question result = *this;
    result.answers = wrongAnswers();
    dice.shuffle(result.answers);
    // If A of A, B, C, D is right, the others shuffle to C, D, B and the dice give 2, then right
    // is 3 and the order C, D, A, B.
    result.right = 1 + dice.below(answerCount);
    result.answers.insert(result.right - 1, rightAnswer());
    return result;
}

QStringList Question::wrongAnswers() const
{
    return answers.mid(0, right - 1) + answers.mid(right);
}

int Question::anyWrong(Dice& dice) const
{
    // Steps 1 to 3 places on from the right answer, wrapping round: with right at 3 the results
    // are 4, 1 or 2, never 3.
    return (right + dice.below(answerCount - 1)) % answerCount + 1;
}

Values Question::pageFields(int gameId) const
{
    Values fields{gameId, asHtml(text), picture.isEmpty() ? QString() : picture + ".jpg"};
    for (const QString& answer : answers)
        fields.emplace_back(asHtml(answer.simplified()));
    return fields;
}

QString toJson(const QList<Question>& questions)
{
    QJsonArray list;
    for (const Question& question : questions) {
        list.append(QJsonObject{{"theme", question.theme},
                                {"text", question.text},
                                {"picture", question.picture},
                                {"answers", QJsonArray::fromStringList(question.answers)},
                                {"right", question.right}});
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QList<Question> questionsFromJson(const QString& json)
{
    QList<Question> questions;
    const QJsonArray list = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue entry : list) {
        // Filled by position, in the order of the struct's fields. JSON that cannot be parsed
        // gives an empty list.
        questions.append({entry["theme"].toInt(), entry["text"].toString(),
                          entry["picture"].toString(), entry["answers"].toVariant().toStringList(),
                          entry["right"].toInt()});
    }
    return questions;
}

} // namespace host
