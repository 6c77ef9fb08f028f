/*
 * Builds the frames for tasks, for questions named by author and id, and for searching. Commands
 * that take Credentials are signed with login and session key; getDsHint and startSearch take none
 * and build their frame directly. Arguments are passed on unchecked, so valid ids and ranges are
 * the caller's concern.
 */
#include "protocol/Commands.h"
#include "protocol/commands/SignedBy.h"

namespace command {

CommandFrame getTasks(const Credentials& player)
{
    // An empty field follows the session key, as in removeTaskTime and addTaskStars.
    return signedBy(player, "gettasks", {""});
}

CommandFrame getTask(const Credentials& player, int categoryId)
{
    return signedBy(player, "gettask", {categoryId});
}

CommandFrame startTask(const Credentials& player, int categoryId, int question)
{
    return signedBy(player, "starttask", {categoryId, question});
}

CommandFrame answerTask(const Credentials& player, int answer)
{
    // No category or question goes along, in contrast to startTask, which names both.
    return signedBy(player, "answertask", {answer});
}

CommandFrame removeTaskTime(const Credentials& player)
{
    return signedBy(player, "removetasktime", {""});
}

CommandFrame addTaskStars(const Credentials& player)
{
    return signedBy(player, "addtaskstars", {""});
}

CommandFrame getTaskQst(const Credentials& player, int categoryId, int question)
{
    return signedBy(player, "gettaskqst", {categoryId, question});
}

CommandFrame addTaskStar(const Credentials& player, int categoryId, int question)
{
    return signedBy(player, "addtaskstar", {categoryId, question});
}

CommandFrame reportQstTask(const Credentials& player, const QString& complaint)
{
    return signedBy(player, "reportqsttask", {complaint});
}

CommandFrame getUqThms(const Credentials& player)
{
    return signedBy(player, "getuqthms");
}

CommandFrame getUqQsts(const Credentials& player, int themeId)
{
    return signedBy(player, "getuqqsts", {themeId});
}

CommandFrame getUqQst(const Credentials& player, const QString& author, const QString& questionId)
{
    // The author comes before the question id; getUqRank, getUqComm, sendUqComm and setUqRank keep
    // the same order.
    return signedBy(player, "getuqqst", {author, questionId});
}

CommandFrame getUqRank(const Credentials& player, const QString& author, const QString& questionId)
{
    return signedBy(player, "getuqrank", {author, questionId});
}

CommandFrame getUqComm(const Credentials& player, const QString& author, const QString& questionId)
{
    return signedBy(player, "getuqcomm", {author, questionId});
}

CommandFrame sendUqComm(const Credentials& player, const QString& author, const QString& questionId,
                        const QString& comment)
{
    return signedBy(player, "senduqcomm", {author, questionId, comment});
}

CommandFrame setUqRank(const Credentials& player, const QString& author, const QString& questionId,
                       bool up, bool special)
{
    // The vote is sent as 1 or -1, and special counts only with an upvote: up false with special
    // true sends -1 and false.
    return signedBy(player, "setuqrank", {author, questionId, up ? 1 : -1, up && special});
}

CommandFrame addUqQst(const Credentials& player, int themeId, const QuestionDraft& draft)
{
    // Position alone marks the right answer, which precedes the three wrong ones; wrongAnswers
    // must hold at least three entries.
    return signedBy(player, "adduqqst",
                    {themeId, draft.question, draft.rightAnswer, draft.wrongAnswers[0],
                     draft.wrongAnswers[1], draft.wrongAnswers[2]});
}

CommandFrame editUq(const Credentials& player, const QString& questionId,
                    const QuestionDraft& draft)
{
    // Starts with the question id where addUqQst has the theme; the other five fields match and
    // should be kept in step.
    return signedBy(player, "edituq",
                    {questionId, draft.question, draft.rightAnswer, draft.wrongAnswers[0],
                     draft.wrongAnswers[1], draft.wrongAnswers[2]});
}

CommandFrame getDsHint(int kind, const QString& typed)
{
    return {"getdshint", {kind, typed, ""}};
}

CommandFrame startSearch(const QStringList& terms, int kind)
{
    // The terms travel together as a single field, ahead of the kind.
    return {"startsearch", {terms, kind}};
}

} // namespace command
