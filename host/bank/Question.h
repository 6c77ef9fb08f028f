#pragma once

#include "host/core/Dice.h"
#include "host/core/Reply.h"

#include <QJsonArray>

namespace host {

/// A question in plain text. Games store their own copies, which outlive a change of the bank.
struct Question {
    static constexpr int answerCount = 4;

    Question shuffled(Dice& dice) const;

    QString rightAnswer() const { return answers.value(right - 1); }
    QStringList wrongAnswers() const;

    /// The number of one of the wrong answers.
    int anyWrong(Dice& dice) const;

    /// The fields that the app's question pages share: the text, the picture and the answers.
    Values pageFields(int gameId) const;

    int theme = 0;
    QString text;

    /// The number of its picture; empty for none.
    QString picture;
    QStringList answers;

    /// Counted from 1.
    int right = 1;
};

QString toJson(const QList<Question>& questions);
QList<Question> questionsFromJson(const QString& json);

inline Question questionFromJson(const QString& json)
{
    return questionsFromJson(json).value(0);
}

} // namespace host
