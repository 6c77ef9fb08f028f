/*
 * Loads the question bank into memory once and draws from it. The constructor reads the list of
 * themes, then one table per theme, and drops unusable questions before it drops themes left too
 * small. Every later method is const and works on that list alone. The minimum size of a theme is
 * also what lets the drawing loop end.
 */
#include "host/bank/Bank.h"

#include "host/core/Database.h"
#include "host/core/Log.h"

#include <QJsonDocument>

namespace host {
namespace {

// Works on backslash sequences spelled out in the stored text. The pair must be replaced before
// its single parts, or one line break would become two.
QString unescaped(QString text)
{
    return text.remove("\\t").replace("\\n\\r", "\n").replace("\\n", "\n").replace("\\r", "\n");
}

Question readQuestion(int themeId, const Row& row)
{
    // A stored "Who is this?[img]12" gives the text "Who is this?" and the picture "12"; without
    // the marker the picture is empty.
    const QString stored = row.text("qst");
    Question question{.theme = themeId,
                      .text = unescaped(stored.section("[img]", 0, 0)).trimmed(),
                      .picture = stored.section("[img]", 1, 1)};
    const QJsonArray answers = QJsonDocument::fromJson(row.text("ans").toUtf8()).array();
    for (const QJsonValue answer : answers)
        question.answers.append(unescaped(answer["text"].toString()));
    // Missing answers become empty strings, by which readTheme then rejects the question; surplus
    // ones are cut off.
    question.answers.resize(Question::answerCount);
    return question;
}

Theme readTheme(Database& db, const Row& heading)
{
    Theme theme{heading.integer("id"), heading.text("name")};
    for (const Row& row :
         db.rows(QString("SELECT qst, ans FROM acr_qst_%1 ORDER BY id").arg(theme.id))) {
        const Question question = readQuestion(theme.id, row);
        if (!question.text.isEmpty() && !question.answers.contains(u""))
            theme.questions.append(question);
    }
    return theme;
}

} // namespace

Bank::Bank(const QString& path)
{
    try {
        Database db(path, Database::Mode::readOnly);
        // Themes are appended whole, so a failure midway keeps those read before it and loses the
        // one being read and the rest.
        for (const Row& heading : db.rows("SELECT id, name FROM thms ORDER BY id"))
            all.append(readTheme(db, heading));
    } catch (const std::exception& failure) {
        qCWarning(hostLog) << "The question bank is not whole:" << failure.what();
    }
    all.removeIf([](const Theme& theme) { return theme.questions.size() < smallestTheme; });
}

// The pointer leads into the bank's own list and is good as long as the bank lives; null for an
// unknown theme.
const Theme* Bank::find(int themeId) const
{
    const auto theme = std::ranges::find(all, themeId, &Theme::id);
    return theme == all.end() ? nullptr : &*theme;
}

QString Bank::themeName(int themeId) const
{
    const Theme* theme = find(themeId);
    return theme ? theme->name : QString();
}

void Bank::requireQuestions() const
{
    require(!all.isEmpty(), ErrorCode::questionsNotFoundError);
}

int Bank::drawTheme(const QList<int>& avoided, Dice& dice) const
{
    requireQuestions();
    QList<int> fresh;
    for (const Theme& theme : all) {
        if (!avoided.contains(theme.id))
            fresh.append(theme.id);
    }
    // With every theme avoided, any theme may come again, so a caller can ask for more draws than
    // there are themes.
    return fresh.isEmpty() ? all[dice.below(all.size())].id : fresh[dice.below(fresh.size())];
}

QList<Question> Bank::draw(int themeId, int count, Dice& dice) const
{
    const Theme* theme = find(themeId);
    if (!theme)
        throw Refusal{ErrorCode::themeNotFoundError};
    QList<int> taken;
    QList<Question> drawn;
    // Indexes already taken are drawn again. This ends because a theme holds at least
    // smallestTheme questions and no more than that are asked for; a count of 0 gives an empty
    // list.
    while (drawn.size() < std::min(count, smallestTheme)) {
        const int index = dice.below(theme->questions.size());
        if (taken.contains(index))
            continue;
        taken.append(index);
        drawn.append(theme->questions[index].shuffled(dice));
    }
    return drawn;
}

QList<Question> Bank::drawMixed(int count, Dice& dice) const
{
    QList<int> themeIds;
    // Themes repeat only once each has been used: with 3 themes and a count of 5, each comes once
    // and two more are picked at random.
    while (themeIds.size() < count)
        themeIds.append(drawTheme(themeIds, dice));
    QList<Question> drawn;
    // One call per theme with its total keeps a question from coming twice. The cap in draw holds
    // here too: a single theme asked for 12 gives 10.
    for (const Theme& theme : all)
        drawn += draw(theme.id, static_cast<int>(themeIds.count(theme.id)), dice);
    // The questions are still grouped by theme at this point.
    dice.shuffle(drawn);
    return drawn;
}

} // namespace host
