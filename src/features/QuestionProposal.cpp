/*
 * Posts a proposed question to a web script and takes the reply as confirmation if it looks like
 * form data. A theme has to be chosen first through setSendQstThm(); sendQst() then checks theme,
 * page and texts in turn, and onAnswered() reports success. The theme stays chosen afterwards, so
 * another question can follow under it.
 */
#include "features/QuestionProposal.h"

#include "platform/Http.h"

#include <QRegularExpression>

namespace {

/// One variable at least: an empty body is no sign that the proposal arrived.
bool isUrlEncoded(const QByteArray& body)
{
    // Accepts a=1&b=2, and also a= with an empty value, but not an HTML page, which starts with a
    // character that no name may hold. The possessive quantifiers keep a long body that does not
    // match from causing heavy backtracking.
    static const QRegularExpression variables(R"(^(?:[\w.~%+\[\]-]+=[^&]*+(?:&|$))++$)");
    return variables.match(QString::fromUtf8(body).trimmed()).hasMatch();
}

} // namespace

QuestionProposal::QuestionProposal(const FeatureContext& context) : Feature(context)
{
    pageSwitch.building.connect([this](PageId page) {
        if (page == PageId::MainPage)
            sendQstThm.reset();
    });
}

void QuestionProposal::goSendQst()
{
    if (!session.logined)
        return;
    shell.sideMenu.hideMenu();
    pageSwitch.hideContent(PageId::SendQstPage);
}

void QuestionProposal::setSendQstThm(const Theme& theme)
{
    sendQstThm = theme;
    pageSwitch.hideContent(PageId::SendQstPage);
}

void QuestionProposal::sendQst(const Texts& texts)
{
    // Must come before the form is built: questionForm() reads the theme without testing it.
    if (!sendQstThm)
        return shell.notices.showNotice("NeedChooseThm");
    if (!pageSwitch.isShown(PageId::SendQstPage))
        return;
    if (texts.question.isEmpty() || texts.rightAnswer.isEmpty()
        || std::ranges::any_of(texts.wrongAnswers, &QString::isEmpty))
        return shell.notices.showNotice("NotAllFieldsFilled");
    // One site collects the proposals of both languages.
    const QUrl address(shell.config.siteOf("en") + "/control-qq.php");
    if (!shell.platform.http.postForm(address, questionForm(texts), requests,
                                      [this](const auto& body) { onAnswered(body); }))
        shell.notices.showNotice("SendQstFailed");
}

QByteArray QuestionProposal::questionForm(const Texts& texts) const
{
    const std::pair<QByteArray, QString> fields[] = {
        {"log", session.login()},
        {"text", texts.question},
        {"thm", QString::number(sendQstThm->number)},
        {"ans_c", texts.rightAnswer},
        {"ans_w1", texts.wrongAnswers[0]},
        {"ans_w2", texts.wrongAnswers[1]},
        {"ans_w3", texts.wrongAnswers[2]},
    };
    QByteArrayList pairs;
    // Encoding keeps a text such as a&b, sent as a%26b, from being split into two fields.
    for (const auto& [name, value] : fields)
        pairs << name + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

void QuestionProposal::onAnswered(const std::optional<QByteArray>& body)
{
    // A failed request or any other content leaves the page as it is, without a notice.
    if (!body || !isUrlEncoded(*body))
        return;
    shell.notices.showNotice("QstSended");
    pageSwitch.hideContent(PageId::SendQstPage);
}
