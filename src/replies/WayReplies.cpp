/*
 * Routes the replies of the doctors' way: its pages, the verdicts on task answers, and what the
 * player buys there. DoctorsWay holds the shared state, namely the stars, the star count and the
 * wait in seconds. Handlers update this state before they open a page or pass on page data, so
 * that the page finds current values.
 */
#include "replies/WayReplies.h"

#include "features/DoctorsWay.h"
#include "link/ReplyDispatcher.h"
#include "pages/WayQuestionPage.h"

namespace {

using enum ReplyCode;

void addPageReplies(ReplyDispatcher& dispatcher, PageSwitch& pageSwitch, DoctorsWay& way)
{
    dispatcher.on(wayCategoriesReply, [&](const ReplyFrame& reply) {
        // One reply carries both state and page: fields 2 and 4 fill the way, and field 3 is the
        // page's own data, passed on last.
        way.taskData = TaskStarsList::parse(reply.fields.text(2));
        way.taskStars = reply.fields.integer(4);
        pageSwitch.setLoadedData(reply.fields.text(3));
    });
    dispatcher.on(categoryTasksReply, [&](const ReplyFrame& reply) {
        way.setWait(reply.fields.integer(3));
        pageSwitch.setLoadedData(reply.fields.text(2));
    });
    dispatcher.on(taskQuestionReply, [&](const ReplyFrame& reply) {
        pageSwitch.openWith(PageId::TaskQstPage, reply.fields.text(2));
    });
}

void addVerdicts(ReplyDispatcher& dispatcher, Shell& shell, DoctorsWay& way, Question& question)
{
    dispatcher.on(taskRightAnswerReply, [&](const ReplyFrame& reply) {
        const auto verdict = TaskRightAnswerRecord::parse(reply);
        // The wait applies wherever the player is, so it is set before the page check. The stars
        // and the display below are handled only on the question page.
        way.setWait(verdict.waitSeconds);
        if (!shell.pageSwitch.isShown(PageId::TaskQstPage))
            return;
        way.taskData = verdict.stars;
        showRightWayAnswer(shell, question, verdict);
    });
    dispatcher.on(ErrorCode::taskWrongAnswerError, [&](const ReplyFrame& reply) {
        const auto verdict = TaskWrongAnswerRecord::parse(reply);
        // As with a right answer, the wait is kept even if the page has been left.
        way.setWait(verdict.waitSeconds);
        if (shell.pageSwitch.isShown(PageId::TaskQstPage))
            showWrongWayAnswer(shell, question, verdict);
    });
}

void addPurchases(ReplyDispatcher& dispatcher, Windows& windows, DoctorsWay& way)
{
    dispatcher.on(taskQuestionTextReply, [&](const ReplyFrame& reply) {
        // The one field holds both texts; the record splits it into question and answer.
        const auto [question, answer] = TaskQstTextRecord::parse(reply.fields.text(2));
        windows.createWin().paragraph(Markup::html(question + '\n' + answer));
        windows.initWin();
    });
    dispatcher.on(taskTimeRemovedReply, [&] {
        // The wait must be cleared before the task is opened, or the task would still meet the old
        // one.
        way.setWait(0);
        way.goTask();
    });
    dispatcher.on(categoryOpenedReply, [&](const ReplyFrame& reply) {
        // The count is optional in this reply. With 12 stars stored and no number in field 2, the
        // count stays 12; a number replaces it, even 0.
        way.taskStars = reply.fields.optionalInteger(2).value_or(way.taskStars);
        way.goWay();
    });
    dispatcher.on(taskStarAddedReply, [&](const ReplyFrame& reply) {
        // The stars are in field 5 here, unlike the category reply, which has them in field 2.
        way.taskData = TaskStarsList::parse(reply.fields.text(5));
        way.goTask();
    });
}

} // namespace

void addWayReplies(ReplyDispatcher& dispatcher, Shell& shell, DoctorsWay& way, Question& question)
{
    addPageReplies(dispatcher, shell.pageSwitch, way);
    addVerdicts(dispatcher, shell, way, question);
    addPurchases(dispatcher, shell.windows, way);
    dispatcher.on(ErrorCode::taskNotYetAvailableError, [&](const ReplyFrame& reply) {
        const int seconds = reply.fields.integer(2);
        // The wait is stored in seconds, as in the verdicts.
        way.setWait(seconds);
        shell.notices.showNotice(shell.ln("TaskAvailAfter") + " " + qCeil(seconds / 60.0) + " "
                                 + shell.ln("min"));
    });
}
