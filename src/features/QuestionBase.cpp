/*
 * Turns the player's steps through the question base into page requests and commands. Opening a
 * theme sets uqThmID, under which new questions are later sent; questionShown() stores the author
 * and id that comments and votes then use. Editing keeps an id of its own, so it does not depend
 * on the question shown last.
 */
#include "features/QuestionBase.h"

void QuestionBase::goQstBase()
{
    request(PageId::QstBasePage, command::getUqThms(session));
}

void QuestionBase::goQstBaseThm(int themeId, const QString& name)
{
    uqThmID = themeId;
    uqThmNm = name;
    request(PageId::QstBaseThmPage, command::getUqQsts(session, themeId));
}

void QuestionBase::goQstBaseQst(const QuestionKey& question)
{
    request(PageId::QstBaseQstPage, command::getUqQst(session, question.author, question.id));
}

void QuestionBase::questionShown(const QuestionKey& question)
{
    // Stored before anything is sent, since both requests below read them.
    uqDt1 = question.author;
    uqDt2 = question.id;
    uqShowComments();
    link.sendCommand(command::getUqRank(session, uqDt1, uqDt2));
}

void QuestionBase::uqShowComments()
{
    // On another page the stored key may belong to a question no longer shown, so nothing is
    // asked.
    if (pageSwitch.isShown(PageId::QstBaseQstPage))
        link.sendCommand(command::getUqComm(session, uqDt1, uqDt2));
}

void QuestionBase::uqSendComment(const QString& comment)
{
    if (comment.isEmpty())
        shell.notices.showNotice("NotAllFieldsFilled");
    else
        link.sendCommand(command::sendUqComm(session, uqDt1, uqDt2, comment));
}

void QuestionBase::uqRankUp()
{
    Column window = shell.windows.createWin();
    window.paragraph("UQRankUpText", {.align = Align::Justify});
    const CheckBox& special = window.checkBox("uq_special", "UQSpecialQst", false, Font::Big);
    // The box is read when the button is pressed, not when the window is built, so it must live as
    // long as the button.
    window.button("UQRankUp", [this, &special] { uqRankUpGo(special.checked); });
    shell.windows.initWin();
}

void QuestionBase::uqRankDown()
{
    Column window = shell.windows.createWin();
    window.paragraph("UQRankDownText", {.align = Align::Justify});
    window.button("UQRankDown", [this] { uqRankDownGo(); });
    shell.windows.initWin();
}

void QuestionBase::uqRankUpGo(bool isSpecial)
{
    link.sendCommand(command::setUqRank(session, uqDt1, uqDt2, true, isSpecial));
}

void QuestionBase::uqRankDownGo()
{
    link.sendCommand(command::setUqRank(session, uqDt1, uqDt2, false, false));
}

void QuestionBase::setUQRank(int value, bool hasVoted)
{
    // The label is missing when the rating comes in on another page; the value is then dropped.
    Label* rank = shell.content.child<Label>("uq_qst_rank");
    if (!rank)
        return;
    // A plus is added to positive values alone: 5 gets one, 0 does not, and -3 brings its own
    // sign.
    rank->setText(shell.ln.labelled("Rank", Markup(value > 0 ? "+" : "") + value));
    for (const char* icon : {"uq_rank_up", "uq_rank_down"})
        shell.content.child(icon)->setVisible(!hasVoted);
}

void QuestionBase::goQstBaseSend()
{
    if (const auto draft = readForm())
        link.sendCommand(command::addUqQst(session, uqThmID, *draft));
}

void QuestionBase::clearForm()
{
    for (const char* name : formInputs)
        if (Input* input = shell.content.child<Input>(name))
            input->inputClean();
}

void QuestionBase::editUserQst(const QString& id, const QuestionDraft& content)
{
    editedId = id;
    uqQst = content;
    pageSwitch.hideContent(PageId::EditUserQstPage);
}

void QuestionBase::editUserQstGo()
{
    if (const auto draft = readForm())
        link.sendCommand(command::editUq(session, editedId, *draft));
}

std::optional<QuestionDraft> QuestionBase::readForm()
{
    QStringList texts;
    for (const char* name : formInputs) {
        const Input* input = shell.content.child<Input>(name);
        texts << (input ? input->text() : QString());
    }
    // An input missing from the page was read as a null string, which equals the empty one and so
    // is refused here too.
    if (texts.contains(u"")) {
        shell.notices.showNotice("NotAllFieldsFilled");
        return std::nullopt;
    }
    // The indices follow formInputs, so reordering that array would mix up the texts without a
    // compile error.
    return QuestionDraft{texts[0], texts[1], {texts[2], texts[3], texts[4]}};
}
